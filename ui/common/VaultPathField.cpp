#include "ui/common/VaultPathField.h"

#include "core/task/VaultPaths.h"
#include "platform/ui/PopupMenu.h"
#include "platform/win/Text.h"

namespace
{
constexpr TranslatedText kExample{123, L"Example"};
} // namespace

void gvAddVaultPathPattern(Blob& field)
{
    field.mvAddPattern(std::wstring(kVaultPathPlaceholder).c_str(), false, goTranslate(kVaultPathDescription).c_str(),
                       nullptr, nullptr);
}

void gvShowVaultPathMenu(const Control& button, const RichEdit& edit)
{
    constexpr int kInsertCommand = 1;
    PopupMenu menu;
    menu.mvAdd(kInsertCommand, goTranslate(kVaultPathDescription));
    if (menu.mlChooseAt(button.mhHandle()) != kInsertCommand)
        return;
    edit.mvFocus();
    edit.mvReplaceSelection(std::wstring(kVaultPathPlaceholder));
}

std::wstring goMakeExampleLine(const std::wstring& path)
{
    return goTranslate(kExample) + L": " + path;
}

std::wstring goMakeVaultPathExample(const Blob& field, IZvrVault5* vault)
{
    std::wstring path = field.moGetText();
    glGuard([&] { path = goExpandVaultPath(path, goGetVaultRoot(vault)); });
    return goMakeExampleLine(path);
}

void gvCollapseVaultPath(Blob& field, IZvrVault5* vault)
{
    std::wstring root;
    glGuard([&] { root = goGetVaultRoot(vault); });
    // The root goes as the host spells it, so that the placeholder expands to the same path again.
    if (std::wstring path = field.moGetText(); gbStartsWithNoCase(path, root) && gbIsUnderRoot(path, root))
        field.mvSetText(path.replace(0, root.size(), kVaultPathPlaceholder));
}
