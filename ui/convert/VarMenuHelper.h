#pragma once

#include <map>
#include <string>
#include <vector>

/// Files names into sub-menus by their initials. A letter gets a sub-menu when adjacent names begin with it.
class VarMenuHelper
{
public:
    explicit VarMenuHelper(const std::vector<std::wstring>& names);

    /// The name, below its letter's sub-menu if there is one, as in "Aut - App\Author".
    std::wstring moGetMenuPath(const std::wstring& name) const;

private:
    struct SubMenu;

    std::map<wchar_t, std::wstring> moLabels;
};
