#include "core/task/TaskValues.h"

#include "platform/sdk/Vault.h"

namespace
{
template <class Call>
HRESULT glCallTask(IUnknown* task, Call call)
{
    if (const auto configuration = goTryQuery<IZvrTaskConfig>(task))
        return call(configuration);
    return call(goQuery<IZvrTaskInstance>(task));
}
} // namespace

HRESULT glReadTaskValue(IUnknown* task, const std::wstring& name, VARIANT* value)
{
    return glCallTask(task, [&](const auto& variables) {
        glCheck(VariantClear(value));
        return variables->mlGetVariable(Bstr(name), value);
    });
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
    const HRESULT result = glReadTaskValue(task, L"__type", &value);
    if (FAILED(result))
        return result;
    kind = result == S_FALSE ? kScriptTask : static_cast<e_taskKind>(glToLong(value));
    return S_OK;
}
