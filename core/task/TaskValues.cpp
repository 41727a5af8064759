#include "core/task/TaskValues.h"

#include "platform/sdk/Vault.h"

namespace
{
constexpr wchar_t kTaskKindVariable[] = L"__type";

template <class Call>
HRESULT glCallTask(IUnknown* task, Call call)
{
    if (const auto configuration = goTryQuery<IZvrTaskConfig>(task))
        return call(configuration);
    return call(goQuery<IZvrTaskInstance>(task));
}

template <class Variables>
HRESULT glReadVariable(const ComPtr<Variables>& variables, const std::wstring& name, VARIANT* value)
{
    glCheck(VariantClear(value));
    return variables->mlGetVariable(Bstr(name), value);
}

HRESULT glTakeTaskKind(HRESULT read, const VARIANT& value, e_taskKind& kind)
{
    if (FAILED(read))
        return read;
    kind = read == S_FALSE ? kScriptTask : static_cast<e_taskKind>(glToLong(value));
    return read;
}
} // namespace

HRESULT glReadTaskValue(IUnknown* task, const std::wstring& name, VARIANT* value)
{
    return glCallTask(task, [&](const auto& variables) { return glReadVariable(variables, name, value); });
}

HRESULT glWriteTaskValue(IUnknown* task, const std::wstring& name, const VARIANT& value)
{
    return glCallTask(task, [&](const auto& variables) {
        return variables->mlSetVariable(Bstr(name), const_cast<VARIANT*>(&value));
    });
}

bool gbGetTaskValue(IUnknown* task, const std::wstring& name, VARIANT* value)
{
    return glCheck(glReadTaskValue(task, name, value)) != S_FALSE;
}

void gvSetTaskValue(IUnknown* task, const std::wstring& name, const VARIANT& value)
{
    glCheck(glWriteTaskValue(task, name, value));
}

std::wstring goGetTaskText(IUnknown* task, const std::wstring& name, const std::wstring& whenAbsent)
{
    _variant_t value;
    return gbGetTaskValue(task, name, &value) ? goToText(value) : whenAbsent;
}

long glGetTaskLong(IUnknown* task, const std::wstring& name, long whenAbsent)
{
    _variant_t value;
    return gbGetTaskValue(task, name, &value) ? glToLong(value) : whenAbsent;
}

bool gbGetTaskBool(IUnknown* task, const std::wstring& name, bool whenAbsent)
{
    _variant_t value;
    return gbGetTaskValue(task, name, &value) ? gbToBool(value) : whenAbsent;
}

HRESULT glReadTaskKind(IUnknown* task, e_taskKind& kind)
{
    _variant_t value;
    return glTakeTaskKind(glReadTaskValue(task, kTaskKindVariable, &value), value, kind);
}

HRESULT glReadTaskKind(IUnknown* task, bool fromInstance, e_taskKind& kind)
{
    _variant_t value;
    const HRESULT read = fromInstance ? glReadVariable(goQuery<IZvrTaskInstance>(task), kTaskKindVariable, &value)
                                      : glReadVariable(goQuery<IZvrTaskConfig>(task), kTaskKindVariable, &value);
    return glTakeTaskKind(read, value, kind);
}
