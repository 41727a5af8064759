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

constexpr KnownError kKnownErrors[] = {
    {kReturnWithoutGoSub, L"Return without GoSub"},
    {kInvalidCall, L"Invalid procedure call or argument", E_INVALIDARG, MacroError::kInvalidArgument},
    {kOverflow, L"Overflow", DISP_E_OVERFLOW, MacroError::kOverflow},
    {kOutOfMemory, L"Out of memory", E_OUTOFMEMORY, MacroError::kOutOfMemory},
    {kSubscriptOutOfRange, L"Subscript out of range", DISP_E_BADINDEX, MacroError::kInvalidIndex},
    {kArrayLocked, L"This array is fixed or temporarily locked", DISP_E_ARRAYISLOCKED},
    {kDivisionByZero, L"Division by zero", DISP_E_DIVBYZERO},
    {kTypeMismatch, L"Type mismatch", DISP_E_TYPEMISMATCH, MacroError::kTypeMismatch},
    {kResumeWithoutError, L"Resume without error"},
    {kOutOfStack, L"Out of stack space"},
    {kBadFileNumber, L"Bad file name or number"},
    {kFileNotFound, L"File not found", S_OK, MacroError::kFileOpenFailed},
    {kFileAlreadyOpen, L"File already open"},
    {kTooManyFiles, L"Too many files", S_OK, MacroError::kTooManyOpenFiles},
    {kPermissionDenied, L"Permission denied", E_ACCESSDENIED, MacroError::kPermissionDenied},
    {kFileAccessError, L"Path/File access error", S_OK, MacroError::kFileOpenFailed},
    {kPathNotFound, L"Path not found", S_OK, MacroError::kFileOpenFailed},
    {kObjectNotSet, L"Object variable or With block variable not set"},
    {kInvalidPattern, L"Invalid pattern string"},
    {kInvalidUseOfNull, L"Invalid use of Null"},
    {kObjectRequired, L"Object required"},
    {kCannotCreateObject, L"ActiveX component can't create object"},
    {kUnknownMember, L"Object doesn't support this property or method", DISP_E_MEMBERNOTFOUND},
    {kArgumentNotOptional, L"Argument not optional", DISP_E_PARAMNOTOPTIONAL, MacroError::kParameterNotOptional},
    {kWrongArgumentCount, L"Wrong number of arguments or invalid property assignment", DISP_E_BADPARAMCOUNT,
     MacroError::kParameterCount},
    {kEntryPointNotFound, L"Specified DLL function not found"},
    {kKeyInUse, L"This key is already associated with an element of this collection"},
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
