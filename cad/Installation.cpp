/*
 * Locates the VX executable and works out whether VX has to run in regression mode. moGetExePath
 * prefers the install folder of a known release and otherwise falls back on the COM class
 * registration, from which it may also set mlVXVersion. The setup and product-level keys are built
 * from that year, so the path has to be looked up before mvReadRegressionMode when the year is
 * still 0. The free functions separate or quote the program in a registered command line.
 */
#include "cad/Installation.h"

#include "cad/VXManager.h"
#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

#include <memory>

namespace
{
std::wstring goSetupKey(long releaseYear)
{
    return goFormat(LR"(SOFTWARE\Vextor\Vextor %d\Setup)", releaseYear);
}

std::wstring goReadClassRegistration(REFCLSID classId, const wchar_t* subKey)
{
    // A GUID in braces takes 38 characters, and the terminating null one more.
    constexpr int kGuidBuffer = 39;
    wchar_t guid[kGuidBuffer] = L"";
    StringFromGUID2(classId, guid, kGuidBuffer);
    std::wstring text;
    // No value name means the key's default value, which is where COM keeps the program id and the
    // server's command line.
    Registry(HKEY_LOCAL_MACHINE, goFormat(LR"(SOFTWARE\Classes\CLSID\%s\%s)", guid, subKey)).mbGetString(nullptr, text);
    return text;
}

std::optional<CadRevision> goReadFileVersion(const std::wstring& path)
{
    const DWORD resourceSize = path.empty() ? 0 : GetFileVersionInfoSizeW(path.c_str(), nullptr);
    if (resourceSize == 0)
        return std::nullopt;

    const auto resource = std::make_unique<BYTE[]>(resourceSize);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT size = 0;
    if (!GetFileVersionInfoW(path.c_str(), 0, resourceSize, resource.get()) ||
        !VerQueryValueW(resource.get(), L"\\", reinterpret_cast<void**>(&info), &size) || size < sizeof(*info))
        return std::nullopt;
    // The high and low words are the first two version numbers: 0x00150003 gives 21 and 3. They
    // are copied out, since info points into the buffer that is released here.
    return CadRevision{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS)};
}

bool gbUserForcesRegressionMode()
{
    Registry settings;
    bool create = true;
    // Stays 0, and so forces nothing, when the key or the value is missing.
    DWORD forced = 0;
    if (settings.mlOpenKey(HKEY_CURRENT_USER, kAddInKey, KEY_READ, &create))
        settings.mbGetDword(L"ForceRegressionMode", forced);
    return forced != 0;
}

// Without quotes the path ends with the first ".exe" that ends a word; what follows are the program's own switches.
size_t glFindUnquotedPathEnd(const std::wstring& registered)
{
    constexpr std::wstring_view kExtension = L".exe";
    const std::wstring lower = goToLower(registered);
    // In "C:\a.exe.d\b.exe /x" the first match ends at 8, before a dot, so the search goes on; the
    // second ends at 16, before a space, and is the end. The position is used on the original
    // text, so lowering the case must not change its length.
    for (size_t found = lower.find(kExtension); found != std::wstring::npos; found = lower.find(kExtension, found + 1))
    {
        const size_t end = found + kExtension.size();
        if (end == lower.size() || iswspace(lower[end]))
            return end;
    }
    return registered.size();
}
} // namespace

std::wstring goUnquotePath(const std::wstring& registered)
{
    // For "C:\a.exe" in quotes the closing one is at 9, so 8 characters are taken. If it is
    // missing, the count is still large enough to take all the rest.
    if (registered.starts_with(L'"'))
        return registered.substr(1, registered.find(L'"', 1) - 1);
    return registered.substr(0, glFindUnquotedPathEnd(registered));
}

std::wstring goQuoteProgram(const std::wstring& registered)
{
    if (registered.starts_with(L'"'))
        return registered;
    // C:\My Apps\a.exe /x becomes "C:\My Apps\a.exe" /x, so that the space in the folder no longer
    // splits the path.
    const size_t end = glFindUnquotedPathEnd(registered);
    return L'"' + registered.substr(0, end) + L'"' + registered.substr(end);
}

std::wstring VXManager::moGetExePath(REFCLSID classId)
{
    // The 64-bit registry view goes first, and the first folder found decides. Year 0 names no
    // release, so there is no setup key to read.
    if (mlVXVersion != 0)
        for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY})
            if (const std::wstring folder = moGetInstallFolder(view); !folder.empty())
                return goJoinPath(folder, L"VEXDESK.EXE");

    // A program id without a revision at its end names no release.
    const std::wstring programId = goReadClassRegistration(classId, L"ProgID");
    const size_t dot = programId.rfind(L'.');
    // _wtol gives 0 for an ending that is no number, as in "Name.Application", and mlVXVersion
    // then stays as it was.
    if (dot != std::wstring::npos && dot > 0)
        if (const long revision = _wtol(programId.c_str() + dot + 1); revision > 0)
            mlVXVersion = revision + kCadReleaseYearOffset;
    // Unlike the joined path above, this value may still have quotes and switches.
    return goReadClassRegistration(classId, L"LocalServer32");
}

std::wstring VXManager::moGetInstallFolder(REGSAM view) const
{
    Registry setup(HKEY_LOCAL_MACHINE, goSetupKey(mlVXVersion), KEY_READ | view);
    std::wstring folder;
    if (!setup.mbGetString(L"Vextor Folder", folder))
        setup.mbGetString(L"Vextor Location", folder);
    return folder;
}

void VXManager::mvReadRegressionMode(const std::wstring& exePath)
{
    const std::optional<CadRevision> version = goReadFileVersion(exePath);
    // An unreadable version leaves the revision known so far in place, but does not count as proof
    // of batch mode below.
    moRevision = version.value_or(moRevision);

    const bool forced = gbUserForcesRegressionMode() || mbForceRegressionMode;
    // A product level other than 0 is enough whatever the version; at level 0 the file's version
    // must be readable and reach 21.3.
    const bool hasBatchMode = mlGetProductLevel() != 0 || (version && version->mbIsAtLeast(kFirstBatchRevision));
    mbRegressionMode = forced || !hasBatchMode;
}

long VXManager::mlGetProductLevel() const
{
    DWORD package = 0;
    const std::wstring lastRunKey = goFormat(LR"(SOFTWARE\Vextor\Vextor %d\General\Last Run Vextor)", mlVXVersion);
    // The user's own value wins even if it is 0; the machine's setup key is read only when it is
    // missing.
    if (Registry(HKEY_CURRENT_USER, lastRunKey).mbGetDword(L"Highest Package", package))
        return static_cast<long>(package);

    constexpr long kLevelOfOffice[] = {0, 1, 2, 4, 8};
    DWORD office = 0;
    Registry(HKEY_LOCAL_MACHINE, goSetupKey(mlVXVersion)).mbGetDword(L"Vextor Office Installed", office);
    // The value is an index: 3 gives level 4, while a missing value, or 5 and above, gives 0.
    return office < std::size(kLevelOfOffice) ? kLevelOfOffice[office] : 0;
}
