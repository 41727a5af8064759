#include "standin/vba/Dispatch.h"

#include "platform/com/ComError.h"
#include "platform/win/ScopeGuard.h"
#include "standin/vba/Errors.h"

#include <algorithm>

namespace vba
{
namespace
{
constexpr WORD kRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
constexpr WORD kWrite = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

ComPtr<IDispatch> goRequireObject(const Value& value)
{
    ComPtr<IDispatch> object = goAsObject(value);
    if (!object)
        gvRaise(kObjectNotSet);
    return object;
}

DISPID glFindMember(IDispatch* object, std::wstring name)
{
    DISPID member = DISPID_VALUE;
    wchar_t* names[] = {name.data()};
    if (name != kDefaultMember && FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member)))
        gvRaise(kUnknownMember);
    return member;
}

/// Whether the member writes to the argument at this position. An object that does not describe itself may.
bool gbWritesArgument(IDispatch* object, DISPID member, size_t position)
{
    ComPtr<ITypeInfo> info;
    if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)))
        return true;

    FUNCDESC* function = nullptr;
    for (UINT index = 0; SUCCEEDED(info->GetFuncDesc(index, &function)); ++index)
    {
        const ScopeGuard release([&] { info->ReleaseFuncDesc(function); });
        if (function->memid == member && position < size_t(function->cParams))
            return (function->lprgelemdescParam[position].paramdesc.wParamFlags & PARAMFLAG_FOUT) != 0;
    }
    return false;
}

[[noreturn]] void gvRaiseException(const EXCEPINFO& exception)
{
    Bstr source, description, helpFile;
    *source.moOut() = exception.bstrSource;
    *description.moOut() = exception.bstrDescription;
    *helpFile.moOut() = exception.bstrHelpFile;
    gvRaise(exception.wCode != 0 ? exception.wCode : glErrorNumber(exception.scode), description.moText());
}

Value goInvoke(IDispatch* object, DISPID member, WORD flags, const Operands& arguments)
{
    std::vector<VARIANT> passed;
    for (const Operand& argument : arguments)
    {
        const bool byReference = argument.moPlace() && gbWritesArgument(object, member, passed.size());
        passed.push_back(byReference ? argument.moPlace()->moReference() : argument.moPeek());
    }
    std::ranges::reverse(passed);

    const bool writes = (flags & kWrite) != 0;
    DISPID assigned = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{passed.data(), writes ? &assigned : nullptr, UINT(passed.size()), writes ? 1U : 0U};
    Value result;
    EXCEPINFO exception{};
    const HRESULT outcome =
        object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, &exception, nullptr);
    if (outcome == DISP_E_EXCEPTION)
        gvRaiseException(exception);
    glCheck(outcome);
    return result.vt == VT_INT ? Value(long(result.intVal)) : result;
}
} // namespace

Value goGetMember(const Value& object, const std::wstring& name, const Operands& arguments)
{
    const ComPtr<IDispatch> target = goRequireObject(object);
    return goInvoke(target, glFindMember(target, name), kRead, arguments);
}

void gvPutMember(const Value& object, const std::wstring& name, Operands arguments, const Value& value)
{
    const ComPtr<IDispatch> target = goRequireObject(object);
    arguments.emplace_back(value);
    goInvoke(target, glFindMember(target, name), gbIsObject(value) ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT,
             arguments);
}

Values goEnumerate(const Value& collection)
{
    const Value answer = goInvoke(goRequireObject(collection), DISPID_NEWENUM, kRead, {});
    const auto enumerator = goQuery<IEnumVARIANT>(gbIsObject(answer) ? answer.punkVal : nullptr, DISP_E_TYPEMISMATCH);
    Values items;
    for (Value item; glCheck(enumerator->Next(1, &item, nullptr)) == S_OK; item.Clear())
        items.push_back(item);
    return items;
}
} // namespace vba
