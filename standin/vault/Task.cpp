/*
 * Gives a task its identifier, its access to variables by name, and the copy from which an
 * instance of it runs.
 */
#include "standin/vault/Task.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"

namespace standin
{
std::wstring goNewGuidText()
{
    // 38 characters for the GUID with its braces and hyphens, and one for the terminator.
    constexpr int kGuidTextSize = 39;
    GUID guid;
    glCheck(CoCreateGuid(&guid));
    wchar_t text[kGuidTextSize];
    StringFromGUID2(guid, text, kGuidTextSize);
    return text;
}

_variant_t Task::moGet(const std::wstring& name) const
{
    const _variant_t* value = goFind(moVariables, name);
    return value ? *value : _variant_t();
}

void Task::mvSet(const std::wstring& name, const std::wstring& text)
{
    moVariables[name] = goTextVariant(text);
}

Task Task::moNewInstance() const
{
    // Starts from a fresh Task, so the instance gets a GUID of its own and begins without reports,
    // results or progress. Flags, pages and menu commands are not carried over.
    Task instance;
    instance.moName = moName;
    instance.moVariables = moVariables;
    instance.moCardValues = moCardValues;
    return instance;
}
} // namespace standin
