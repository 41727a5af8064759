#include "ui/print/InstanceValues.h"

#include "core/task/TaskValues.h"
#include "platform/sdk/Vault.h"

#include <algorithm>

namespace
{
/// False when the variable is absent or cannot be read.
bool gbReadInstanceValue(IZvrTaskInstance* instance, const std::wstring& name, _variant_t& value,
                         UnreadSettings* unread)
{
    const HRESULT result = glReadTaskValue(instance, name, &value);
    if (FAILED(result) && unread)
        unread->mvNote(name, result);
    return result == S_OK;
}

void gvNoteUnconvertible(const std::wstring& name, HRESULT conversion, UnreadSettings* unread)
{
    if (FAILED(conversion) && unread)
        unread->mvNote(name, conversion);
}
} // namespace

void UnreadSettings::mvNote(const std::wstring& name, HRESULT failure)
{
    if (std::ranges::none_of(moUnread, [&](const auto& each) { return each.first == name; }))
        moUnread.emplace_back(name, failure);
}

bool UnreadSettings::mbHasRead(std::initializer_list<const wchar_t*> names) const
{
    return std::ranges::none_of(names, [&](const wchar_t* name) {
        return std::ranges::any_of(moUnread, [&](const auto& each) { return each.first == name; });
    });
}

// A value that cannot be converted is no more the task's own than one that could not be read: the dialog tells of the
// default in its place, and a hidden launch leaves the task's value to the run.
long glReadInstanceInt(IZvrTaskInstance* instance, const std::wstring& name, long whenUnknown, UnreadSettings* unread)
{
    long number = whenUnknown;
    if (_variant_t value; gbReadInstanceValue(instance, name, value, unread) && value.vt != VT_EMPTY)
        gvNoteUnconvertible(name, glGuard([&] { number = glToLong(value); }), unread);
    return number;
}

std::wstring goReadInstanceText(IZvrTaskInstance* instance, const std::wstring& name, UnreadSettings* unread)
{
    std::wstring text;
    if (_variant_t value; gbReadInstanceValue(instance, name, value, unread))
        gvNoteUnconvertible(name, glGuard([&] { text = goToText(value); }), unread);
    return text;
}
