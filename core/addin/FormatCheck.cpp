#include "core/addin/FormatCheck.h"

#include "core/task/ExtensionTable.h"
#include "core/task/MacroBuilder.h"
#include "core/task/OutputFormatTable.h"
#include "core/task/Translation.h"
#include "core/task/VaultPaths.h"
#include "core/task/VaultQueries.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

namespace
{
constexpr wchar_t kNoThemeAccess[] = L"No Permission to access 3dPDF Theme Path";
constexpr wchar_t kNoMapFileAccess[] = L"No Permission to access map file";
constexpr wchar_t kMapFileNotFetched[] = L"Can't get map file ";
constexpr TranslatedText kNoFormatChosen{
    213, L"No output format was chosen: the task leaves the choice to the user who launches it, and none was made."};

constexpr long kLatestVersion = 0;

_variant_t goGetRequiredValue(IUnknown* task, const wchar_t* name)
{
    _variant_t value;
    if (!gbGetTaskValue(task, name, &value))
        gvThrowComError(E_UNEXPECTED);
    return value;
}

/// A task has its format as a code or as the format's name.
std::wstring goGetFormatName(IUnknown* task)
{
    const _variant_t format = goGetRequiredValue(task, L"FileFormat");
    return format.vt == VT_BSTR ? goToText(format) : goGetOutputFormatName(glToLong(format));
}
} // namespace

HRESULT FormatCheck::mlCheck(const ZvrManager::File& file)
{
    return glGuard([&] {
        const std::wstring name = goGetFormatName(moRun.moInstance);
        const auto isFormat = [&](e_outputFormat code) { return gbEqualNoCase(name, goGetOutputFormatName(code)); };
        // A launch that fails, or a host that shows no page, leaves it so; the macro has no format to save in.
        if (isFormat(kFormatPromptUser))
            return mlFailTask(E_UNEXPECTED, goTranslate(kNoFormatChosen));
        const bool isPart = ExtensionTable::mzbMatches(file.moPath, ExtensionTable::kPart);
        const bool isAssembly = ExtensionTable::mzbMatches(file.moPath, ExtensionTable::kAssembly);

        if (isFormat(kFormat3dPdf) && (isPart || isAssembly))
            return mlCheckTheme(isPart ? L"Part3DPDFThemePath" : L"Asm3DPDFThemePath");
        if ((isFormat(kFormatDxf) || isFormat(kFormatDwg)) && isPart)
            return mlCheckMapFile();
        return S_OK;
    });
}

HRESULT FormatCheck::mlCheckTheme(const wchar_t* variable)
{
    std::wstring path = goToText(goGetRequiredValue(moRun.moInstance, variable));
    return path.empty() || moVaultLayer.mbHasFileAccess(path) ? S_OK : mlRefuseAccess(kNoThemeAccess, path);
}

HRESULT FormatCheck::mlCheckMapFile()
{
    // The option dialog keeps the path when the map file is switched off.
    if (!gbGetTaskBool(moRun.moInstance, L"EnableMapFile", true))
        return S_OK;

    _variant_t stored;
    if (FAILED(glReadTaskValue(moRun.moInstance, L"MapFilePath", &stored)))
        return E_UNEXPECTED;
    const std::wstring text = goToText(stored);
    if (text.empty())
        return S_OK;

    // A device's or a volume's path may name a vault file too, and the vault cannot check it: it is refused as a file
    // that the vault refuses. A plain path into the vault's folder names a vault file as much as "<VaultPath>" does.
    std::wstring path = text;
    if (!moVaultLayer.mbHasFileAccess(path))
        return mlRefuseAccess(kNoMapFileAccess, path);
    if (text.find(kVaultPathPlaceholder) == std::wstring::npos && !moVaultLayer.mbIsUnderVaultRoot(path))
        return gbFileExists(text) ? S_OK : mlRefuseAccess(kNoMapFileAccess, text);

    const HRESULT fetched = mlFetchMapFile(path);
    return SUCCEEDED(fetched) ? S_OK : mlFailTask(fetched, kMapFileNotFetched);
}

HRESULT FormatCheck::mlFetchMapFile(const std::wstring& path) const
{
    const VaultEntry entry = goLookUpFile(moRun.moVault, path);
    if (!entry.mbFound())
        return FAILED(entry.mlResult) ? entry.mlResult : HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);

    _variant_t version(kLatestVersion);
    VARIANT_BOOL current = VARIANT_FALSE;
    long localVersion = 0;
    const HRESULT asked = entry.moFile->mlIsLocalCopyCurrent(&version, &current, &localVersion);
    if (FAILED(asked) || current)
        return asked;
    return entry.moFile->mlGetLocalCopy(moRun.moCommand.mlParentWindow, 0, &version, 0, Bstr(L""));
}

HRESULT FormatCheck::mlRefuseAccess(const std::wstring& message, const std::wstring& path)
{
    const HRESULT result = mlFailTask(E_ZVR_PERMISSION_DENIED, message);
    moErrorLog.mvAppendToErrorLog(message + L" '" + path + L"' ");
    return result;
}

HRESULT FormatCheck::mlFailTask(HRESULT result, const std::wstring& message)
{
    moRun.moFailure = message;
    moRun.mlSetStatus(ZvrStatus_Failed, result, Bstr(message));
    return result;
}
