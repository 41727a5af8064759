#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

/// The registered patterns, and the nested menu in which the user picks one.
class PatternMenu
{
public:
    void mvAdd(const std::wstring& pattern, bool isVariable, const std::wstring& menuPath);
    std::optional<std::wstring> moChooseAt(HWND button) const;

private:
    struct Entry
    {
        std::wstring moPattern;
        bool mbVariable;
        std::vector<std::wstring> moLevels;
    };

    std::vector<Entry> moEntries;
};
