#include "ui/convert/VarMenuHelper.h"

#include "core/util/Lst.h"
#include "core/util/RefObj.h"
#include "platform/win/Text.h"

namespace
{
constexpr size_t kAbbreviationLength = 3;

wchar_t glGetInitial(const std::wstring& name)
{
    return goToUpper(name.substr(0, 1))[0];
}
} // namespace

/// A run of adjacent names with one initial.
struct VarMenuHelper::SubMenu : RefObj
{
    explicit SubMenu(const std::wstring& name) : mlLetter(glGetInitial(name)), moFirst(name) {}

    std::wstring moGetLabel() const
    {
        return moFirst.substr(0, kAbbreviationLength) + L" - " + moLast.substr(0, kAbbreviationLength);
    }

    wchar_t mlLetter;
    int mlCount = 0;
    std::wstring moFirst;
    std::wstring moLast;
};

VarMenuHelper::VarMenuHelper(const std::vector<std::wstring>& names)
{
    Lst<RefPtr<SubMenu>> runs;
    RefPtr<SubMenu> current;
    for (const std::wstring& name : names)
    {
        if (!current || current->mlLetter != glGetInitial(name))
        {
            current = goMakeRef<SubMenu>(name);
            runs.mvAddTail(current);
        }
        ++current->mlCount;
        current->moLast = name;
    }

    for (const RefPtr<SubMenu>& run : runs)
    {
        if (run->mlCount > 1)
            moLabels[run->mlLetter] = run->moGetLabel();
    }
}

std::wstring VarMenuHelper::moGetMenuPath(const std::wstring& name) const
{
    const auto label = moLabels.find(glGetInitial(name));
    return label == moLabels.end() ? name : label->second + L'\\' + name;
}
