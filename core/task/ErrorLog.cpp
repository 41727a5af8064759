// The macro builder's error log. Macros append to the same file from the CAD application's process, so it is opened
// for each entry and written in the code page that they use.

#include "core/task/MacroBuilder.h"

#include "core/task/TaskValues.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace
{
// A single leading backslash still means "below the vault's root".
bool gbIsAbsolute(std::wstring_view folder)
{
    return folder.starts_with(LR"(\\)") || (folder.size() >= 2 && folder[1] == L':');
}

UniqueHandle goOpenForAppending(const std::wstring& path)
{
    return goOwnFile(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool gbAppendText(const std::wstring& path, std::wstring text)
{
    UniqueHandle file = goOpenForAppending(path);
    if (!file && gbCreateFolderPath(goParentFolder(path)))
        file = goOpenForAppending(path);

    glReplaceAll(text, L"\n", L"\r\n");
    const std::string bytes = goToBytes(text, CP_ACP);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}
} // namespace

std::wstring MacroBuilder::moGetErrorLogPath() const
{
    if (moInstanceGuid.empty())
        gvThrowComError(E_POINTER);

    _variant_t setting;
    gbGetTaskValue(moInstance, L"ErrorLogPath", &setting);
    std::wstring folder = moVariantToText(setting);
    if (!gbIsAbsolute(folder))
        folder = goJoinPath(moVaultRoot, folder);

    std::wstring path = goCanonicalPath(goJoinPath(folder, moInstanceGuid + L".log"));
    if (!gbFitsPathLimit(path))
        gvThrowComError(E_ZVR_PATH_TOO_LONG);
    return path;
}

void MacroBuilder::mvAppendToErrorLog(const std::wstring& text)
{
    bool written = false;
    glGuard([&] { written = gbAppendText(moGetErrorLogPath(), text); });
    mbLostLogEntry |= !written;
}

void MacroBuilder::mvLogHostError(HRESULT code, const std::wstring& context)
{
    Bstr name;
    Bstr text;
    const bool isKnown = SUCCEEDED(moVault->mlGetErrorString(code, name.moOut(), text.moOut()));
    const std::wstring description = isKnown ? name.moText() + L"\r\n\t" + text.moText() : goFormat(L"0x%08lX", code);
    mvAppendToErrorLog(L"An error occured: " + context + L"\r\n\t" + description);
}
