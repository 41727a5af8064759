#include "platform/sdk/Quillet.h"
#include "platform/ui/RichEdit.h"
#include "standin/quillet/PatternMenu.h"

#include <functional>
#include <memory>
#include <utility>

/// The library's side of a Blob: the rich edit, its text and its patterns.
class PatternEdit : public Window
{
public:
    explicit PatternEdit(std::function<void()> onEdited) : moOnEdited(std::move(onEdited)) {}

    PatternMenu& moPatterns() { return moMenu; }
    const std::wstring& moCurrentText() const { return moText; }

    void mvBind(HWND richEdit)
    {
        if (richEdit == mhWindow)
            return;
        mvAttach(richEdit);
        RichEdit(mhWindow).mvUseAsPlainEdit();
        mvShowText();
    }

    void mvPutText(const wchar_t* text)
    {
        moText = text;
        mvShowText();
    }

    bool mbInsertFromMenu(int buttonId, HWND parent)
    {
        const auto pattern = moMenu.moChooseAt(ghGetControl(parent ? parent : GetParent(mhWindow), buttonId));
        if (!pattern)
            return false;
        mvFocus();
        RichEdit(mhWindow).mvReplaceSelection(*pattern);
        return true;
    }

private:
    // The caret goes to the end, so that typing can go on when the owner rewrites what was typed so far.
    void mvShowText()
    {
        const LRESULT events = mlSend(EM_SETEVENTMASK, 0, ENM_NONE);
        mvSetText(moText);
        mlSend(EM_SETSEL, moText.size(), static_cast<LPARAM>(moText.size()));
        mlSend(EM_SETEVENTMASK, 0, events);
    }

    void mvOnReflectedCommand(int code) override
    {
        if (code != EN_CHANGE)
            return;
        moText = moGetText();
        moOnEdited();
    }

    std::function<void()> moOnEdited;
    PatternMenu moMenu;
    std::wstring moText;
};

bool Blob::mbOpen(void (*onEdited)(Blob&)) noexcept
{
    return SUCCEEDED(
        glGuard([&] { moEdit = std::make_unique<PatternEdit>([=, this] { onEdited(*this); }).release(); }));
}

void Blob::mvClose() noexcept
{
    const std::unique_ptr<PatternEdit> edit(std::exchange(moEdit, nullptr));
}

bool Blob::mbBind(HWND richEdit) noexcept
{
    return SUCCEEDED(glGuard([&] { moEdit->mvBind(richEdit); }));
}

void Blob::mvAddPattern(const wchar_t* pattern, bool isVariable, const wchar_t* text, const wchar_t* /*secondText*/,
                        const wchar_t* menuPath) noexcept
{
    glGuard([&] { moEdit->moPatterns().mvAdd(pattern, isVariable, menuPath ? menuPath : text); });
}

const wchar_t* Blob::moPeekText() const noexcept
{
    return moEdit->moCurrentText().c_str();
}

bool Blob::mbPutText(const wchar_t* text) noexcept
{
    return SUCCEEDED(glGuard([&] { moEdit->mvPutText(text); }));
}

bool Blob::mbShowMenu(int buttonId, HWND parent) noexcept
{
    return glGuard([&] { return moEdit->mbInsertFromMenu(buttonId, parent) ? S_OK : S_FALSE; }) == S_OK;
}
