#pragma once

// A launch goes on with defaults wherever the task instance has nothing of use.

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct IZvrTaskInstance;

/// The variables that the host would not give to a launch, or that held no value of use, each with its first failure.
/// What the dialog shows for one of them is a default, not the task's value.
class UnreadSettings
{
public:
    void mvNote(const std::wstring& name, HRESULT failure);

    /// S_OK while every read has worked.
    HRESULT mlGetFirstFailure() const { return moUnread.empty() ? S_OK : moUnread.front().second; }
    /// Whether every one of these was read.
    bool mbHasRead(std::initializer_list<const wchar_t*> names) const;

private:
    std::vector<std::pair<std::wstring, HRESULT>> moUnread;
};

/// The default stands for a variable that is absent, empty, unreadable or no number. A read that the host refuses, and
/// a value that cannot be converted, are noted in `unread`, when one is given.
long glReadInstanceInt(IZvrTaskInstance* instance, const std::wstring& name, long whenUnknown,
                       UnreadSettings* unread = nullptr);

/// Empty after any failure.
std::wstring goReadInstanceText(IZvrTaskInstance* instance, const std::wstring& name, UnreadSettings* unread = nullptr);
