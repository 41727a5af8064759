#include "standin/vba/DeclaredFunction.h"

#include "platform/com/ComError.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "standin/vba/Errors.h"

#include <algorithm>

namespace vba
{
namespace
{
bool gbIsWholeNumber(const Type& type)
{
    return type.mlKind == VT_I4 || type.mlKind == VT_I8;
}

FARPROC goFindEntryPoint(const EntryPoint& entryPoint)
{
    // A library stays loaded, as the next macro will most likely ask for it again.
    const HMODULE library = LoadLibraryW(entryPoint.moLibrary.c_str());
    if (!library)
        gvRaise(kFileNotFound, L"File not found: " + entryPoint.moLibrary);
    const FARPROC function = GetProcAddress(library, goToBytes(entryPoint.moName, CP_ACP).c_str());
    if (!function)
        gvRaise(kEntryPointNotFound);
    return function;
}
} // namespace

bool gbCanCallDeclared(const Procedure& procedure)
{
    const auto fits = [](const Parameter& parameter) {
        return parameter.mbByValue && !parameter.moDefault && gbIsWholeNumber(parameter.moType);
    };
    return std::ranges::all_of(procedure.moParameters, fits) &&
           (!procedure.moResult || gbIsWholeNumber(*procedure.moResult));
}

Value goCallDeclared(const Procedure& procedure, const Operands& arguments)
{
    Values values;
    for (const Parameter& parameter : procedure.moParameters)
        values.push_back(goCoerce(arguments[values.size()].moValue(), parameter.moType));

    std::vector<VARTYPE> kinds;
    std::vector<VARIANT*> addresses;
    for (Value& value : values)
    {
        kinds.push_back(value.vt);
        addresses.push_back(&value);
    }

    Value result;
    glCheck(DispCallFunc(nullptr, reinterpret_cast<ULONG_PTR>(goFindEntryPoint(*procedure.moEntryPoint)), CC_STDCALL,
                         procedure.moResult.value_or(Type{VT_EMPTY}).mlKind, UINT(values.size()), kinds.data(),
                         addresses.data(), &result));
    return result;
}
} // namespace vba
