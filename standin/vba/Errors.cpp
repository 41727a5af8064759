#include "standin/vba/Errors.h"

#include "platform/com/ComError.h"

#include <algorithm>

namespace vba
{
namespace
{
/// The project of the module: a macro file is a module of a project that keeps the name VBA gives a new one.
constexpr const wchar_t* kProjectName = L"VBAProject";

struct KnownError
{
    long mlNumber;
    const wchar_t* moDescription;
    HRESULT mlFailure = S_OK;
    MacroError mlReported = MacroError::kException;
};

/// Every trappable error of the language, with its own text; a number that is not here is the application's own.
constexpr KnownError kKnownErrors[] = {
    {kReturnWithoutGoSub, L"Return without GoSub"},
    {kInvalidCall, L"Invalid procedure call or argument", E_INVALIDARG, MacroError::kInvalidArgument},
    {kOverflow, L"Overflow", DISP_E_OVERFLOW, MacroError::kOverflow},
    {kOutOfMemory, L"Out of memory", E_OUTOFMEMORY, MacroError::kOutOfMemory},
    {kSubscriptOutOfRange, L"Subscript out of range", DISP_E_BADINDEX, MacroError::kInvalidIndex},
    {kArrayLocked, L"This array is fixed or temporarily locked", DISP_E_ARRAYISLOCKED},
    {kDivisionByZero, L"Division by zero", DISP_E_DIVBYZERO},
    {kTypeMismatch, L"Type mismatch", DISP_E_TYPEMISMATCH, MacroError::kTypeMismatch},
    {14, L"Out of string space"},
    {16, L"Expression too complex"},
    {17, L"Can't perform requested operation"},
    {18, L"User interrupt occurred"},
    {kResumeWithoutError, L"Resume without error"},
    {kOutOfStack, L"Out of stack space"},
    {35, L"Sub or Function not defined"},
    {47, L"Too many DLL application clients"},
    {48, L"Error in loading DLL"},
    {49, L"Bad DLL calling convention"},
    {51, L"Internal error"},
    {kBadFileNumber, L"Bad file name or number"},
    {kFileNotFound, L"File not found", S_OK, MacroError::kFileOpenFailed},
    {54, L"Bad file mode"},
    {kFileAlreadyOpen, L"File already open"},
    {57, L"Device I/O error"},
    {58, L"File already exists"},
    {59, L"Bad record length"},
    {61, L"Disk full"},
    {62, L"Input past end of file"},
    {63, L"Bad record number"},
    {kTooManyFiles, L"Too many files", S_OK, MacroError::kTooManyOpenFiles},
    {68, L"Device unavailable"},
    {kPermissionDenied, L"Permission denied", E_ACCESSDENIED, MacroError::kPermissionDenied},
    {71, L"Disk not ready"},
    {74, L"Can't rename with different drive"},
    {kFileAccessError, L"Path/File access error", S_OK, MacroError::kFileOpenFailed},
    {kPathNotFound, L"Path not found", S_OK, MacroError::kFileOpenFailed},
    {kObjectNotSet, L"Object variable or With block variable not set"},
    {92, L"For loop not initialized"},
    {kInvalidPattern, L"Invalid pattern string"},
    {kInvalidUseOfNull, L"Invalid use of Null"},
    {96, L"Unable to sink events of object because the object is already firing events to the maximum number of event "
         L"receivers that it supports"},
    {97, L"Can not call friend function on object which is not an instance of defining class"},
    {98, L"A property or method call cannot include a reference to a private object, either as an argument or as a "
         L"return value"},
    {321, L"Invalid file format"},
    {322, L"Can't create necessary temporary file"},
    {325, L"Invalid format in resource file"},
    {380, L"Invalid property value"},
    {381, L"Invalid property array index"},
    {382, L"Set not supported at runtime"},
    {383, L"Set not supported (read-only property)"},
    {385, L"Need property array index"},
    {387, L"Set not permitted"},
    {393, L"Get not supported at runtime"},
    {394, L"Get not supported (write-only property)"},
    {422, L"Property not found"},
    {423, L"Property or method not found"},
    {kObjectRequired, L"Object required"},
    {kCannotCreateObject, L"ActiveX component can't create object"},
    {430, L"Class does not support Automation or does not support expected interface"},
    {432, L"File name or class name not found during Automation operation"},
    {kUnknownMember, L"Object doesn't support this property or method", DISP_E_MEMBERNOTFOUND},
    {440, L"Automation error"},
    {442, L"Connection to type library or object library for remote process has been lost. Press OK for dialog to "
          L"remove reference."},
    {443, L"Automation object does not have a default value"},
    {445, L"Object doesn't support this action"},
    {446, L"Object doesn't support named arguments"},
    {447, L"Object doesn't support current locale setting"},
    {448, L"Named argument not found"},
    {kArgumentNotOptional, L"Argument not optional", DISP_E_PARAMNOTOPTIONAL, MacroError::kParameterNotOptional},
    {kWrongArgumentCount, L"Wrong number of arguments or invalid property assignment", DISP_E_BADPARAMCOUNT,
     MacroError::kParameterCount},
    {451, L"Property let procedure not defined and property get procedure did not return an object"},
    {452, L"Invalid ordinal"},
    {kEntryPointNotFound, L"Specified DLL function not found"},
    {454, L"Code resource not found"},
    {455, L"Code resource lock error"},
    {kKeyInUse, L"This key is already associated with an element of this collection"},
    {458, L"Variable uses an Automation type not supported in Visual Basic"},
    {459, L"Object or class does not support the set of events"},
    {460, L"Invalid clipboard format"},
    {461, L"Method or data member not found"},
    {462, L"The remote server machine does not exist or is unavailable"},
    {463, L"Class not registered on local machine"},
    {481, L"Invalid picture"},
    {482, L"Printer error"},
    {735, L"Can't save file to TEMP"},
    {744, L"Search text not found"},
    {746, L"Replacements too long"},
};

KnownError goLookUp(long number)
{
    const auto* known = std::ranges::find(kKnownErrors, number, &KnownError::mlNumber);
    if (known != std::end(kKnownErrors))
        return *known;
    return {number, FAILED(number) ? L"Automation error" : L"Application-defined or object-defined error"};
}
} // namespace

std::wstring goErrorText(long number)
{
    return goLookUp(number).moDescription;
}

void gvRaise(long number, const std::wstring& description)
{
    throw RuntimeError{number, description.empty() ? goLookUp(number).moDescription : description};
}

long glErrorNumber(HRESULT failure)
{
    if (HRESULT_FACILITY(failure) == FACILITY_CONTROL)
        return HRESULT_CODE(failure);
    const auto* known = std::ranges::find(kKnownErrors, failure, &KnownError::mlFailure);
    return known != std::end(kKnownErrors) ? known->mlNumber : failure;
}

RuntimeError goCaughtError()
{
    try
    {
        throw;
    }
    catch (const RuntimeError& error)
    {
        RuntimeError caught = error;
        if (caught.moSource.empty())
            caught.moSource = kProjectName;
        return caught;
    }
    catch (...)
    {
        const long number = glErrorNumber(glCaughtResult());
        return {number, goLookUp(number).moDescription, 0, kProjectName};
    }
}

MacroError glMacroError(long number)
{
    return goLookUp(number).mlReported;
}
} // namespace vba
