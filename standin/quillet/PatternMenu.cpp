#include "standin/quillet/PatternMenu.h"

#include "platform/ui/PopupMenu.h"
#include "platform/win/Text.h"

#include <map>

void PatternMenu::mvAdd(const std::wstring& pattern, bool isVariable, const std::wstring& menuPath)
{
    // A menu would take a single ampersand in a variable's name for the mark of an access key.
    std::wstring shownPath = menuPath;
    glReplaceAll(shownPath, L"&", L"&&");
    std::vector<std::wstring> levels = goSplit(shownPath, L"\\");
    if (levels.empty())
        levels.push_back(pattern);
    moEntries.push_back({pattern, isVariable, std::move(levels)});
}

std::optional<std::wstring> PatternMenu::moChooseAt(HWND button) const
{
    const PopupMenu menu;
    std::map<std::pair<HMENU, std::wstring>, HMENU> subMenus;
    for (size_t index = 0; index < moEntries.size(); ++index)
    {
        const Entry& entry = moEntries[index];
        HMENU parent = menu.mhHandle();
        if (index > 0 && entry.mbVariable && !moEntries[index - 1].mbVariable)
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);

        for (size_t level = 0; level + 1 < entry.moLevels.size(); ++level)
        {
            HMENU& subMenu = subMenus[{parent, entry.moLevels[level]}];
            if (!subMenu)
            {
                subMenu = CreatePopupMenu(); // Its parent owns it.
                AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu), entry.moLevels[level].c_str());
            }
            parent = subMenu;
        }
        AppendMenuW(parent, MF_STRING, index + 1, entry.moLevels.back().c_str());
    }

    const int command = menu.mlChooseAt(button);
    return command > 0 ? std::optional(moEntries.at(command - 1).moPattern) : std::nullopt;
}
