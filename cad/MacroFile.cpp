/*
 * Puts a macro's text into a uniquely named temporary file, renames it to the extension .vxb and
 * deletes it with the object. mlWrite has to come first, since the path getter and mvKeepCopy use
 * what it sets. moCurrentPath follows the file through the rename, so the destructor deletes it
 * under the name it has at that moment.
 */
#include "cad/MacroFile.h"

#include "core/util/SettingsLight.h"
#include "platform/com/ComError.h"
#include "platform/win/Text.h"

namespace
{
std::wstring goReserveTemporaryFile()
{
    constexpr DWORD kLongestFolder = 256;
    wchar_t folder[kLongestFolder + 1] = L"";
    const DWORD length = GetTempPathW(std::size(folder), folder);
    // A length beyond the buffer is the size that would have been needed, and folder then holds no
    // path.
    if (length > kLongestFolder)
        gvThrowComError(HRESULT_FROM_WIN32(ERROR_BUFFER_OVERFLOW));

    wchar_t path[MAX_PATH] = L"";
    // With 0 as the number, the function finds an unused name and creates the file, which reserves
    // it.
    if (length == 0 || GetTempFileNameW(folder, L"TFR", 0, path) == 0)
        gvThrowComError(glLastError());
    return path;
}

void gvWriteTemporaryFile(const std::wstring& path, const std::string& bytes)
{
    const UniqueHandle file =
        goOwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        gvThrowComError(glLastError());
}
} // namespace

MacroFile::~MacroFile()
{
    if (!moCurrentPath.empty())
        DeleteFileW(moCurrentPath.c_str());
}

HRESULT MacroFile::mlWrite(const std::wstring& macro)
{
    // Set before the text is written, so that the file is deleted even if writing raises.
    moCurrentPath = goReserveTemporaryFile();
    gvWriteTemporaryFile(moCurrentPath, goToBytes(macro, CP_ACP));

    moMacroPath = moCurrentPath.substr(0, moCurrentPath.rfind(L'.')) + L".vxb";
    // MoveFileW does not replace an existing file, so a leftover of that name goes first; finding
    // none is the normal case.
    if (!DeleteFileW(moMacroPath.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
        return glLastError();
    if (!MoveFileW(moCurrentPath.c_str(), moMacroPath.c_str()))
        return glLastError();
    moCurrentPath = moMacroPath;
    return S_OK;
}

void MacroFile::mvKeepCopy() const
{
    Registry settings;
    bool create = true;
    std::wstring copyPath;
    // An earlier copy is overwritten, and a failed copy leaves the macro's outcome as it is.
    if (settings.mlOpenKey(HKEY_CURRENT_USER, kAddInKey, KEY_READ | KEY_WRITE, &create) &&
        settings.mbGetString(L"ScriptCopyPath", copyPath) && !copyPath.empty())
        CopyFileW(moCurrentPath.c_str(), copyPath.c_str(), FALSE);
}
