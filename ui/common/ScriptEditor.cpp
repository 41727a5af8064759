#include "ui/common/ScriptEditor.h"

#include "platform/win/Text.h"

#include <climits>

namespace
{
// The control drops what exceeds its limit without a word, from a paste too.
constexpr int kNoLimit = INT_MAX - 1;

bool gbHasOnlyLineFeeds(const std::wstring& text)
{
    return text.find(L'\n') != std::wstring::npos && text.find(L'\r') == std::wstring::npos;
}
} // namespace

void ScriptEditor::mvPrepare() const
{
    const RichEdit edit(mhHandle());
    edit.mvUseAsPlainEdit();
    edit.mvSetLimit(kNoLimit);
}

void ScriptEditor::mvSetScript(const std::wstring& script)
{
    mvSetText(script);
    moScript = script;
    moScriptAsShown = moGetText();
}

std::wstring ScriptEditor::moGetScript() const
{
    std::wstring text = moGetText();
    if (text == moScriptAsShown)
        return moScript;
    if (gbHasOnlyLineFeeds(moScript))
        glReplaceAll(text, L"\r\n", L"\n");
    return text;
}

// A dialog selects all of an edit's text when it gives it the focus, and the next key would then wipe the script.
LRESULT ScriptEditor::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Window::mlOnMessage(message, wParam, lParam);
    return message == WM_GETDLGCODE ? result & ~DLGC_HASSETSEL : result;
}
