#include "ui/print/InstanceValues.h"

#include "core/task/TaskValues.h"
#include "platform/sdk/Vault.h"

long glReadInstanceInt(IZvrTaskInstance* instance, const std::wstring& name, long whenUnknown)
{
    long number = whenUnknown;
    glGuard([&] {
        if (_variant_t value; gbGetTaskValue(instance, name, &value) && value.vt != VT_EMPTY)
            number = glToLong(value);
    });
    return number;
}

std::wstring goReadInstanceText(IZvrTaskInstance* instance, const std::wstring& name)
{
    std::wstring text;
    glGuard([&] { text = goGetTaskText(instance, name); });
    return text;
}
