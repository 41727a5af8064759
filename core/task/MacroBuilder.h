#pragma once

#include "platform/com/ComPtr.h"
#include "platform/sdk/Vault.h"

#include <string>
#include <vector>

/// Turns a task's macro text into the macro for each of its files, and keeps the task instance's error log. Host
/// failures are raised as COM errors.
class MacroBuilder
{
public:
    /// Once for a run: forgets the previous one, and puts the task's variables into the text.
    void mvPrepareRun(IZvrVault5* vault, IZvrTaskInstance* instance, std::wstring macroText);

    /// Once for each file, before its macro is built.
    void mvSetFile(const std::wstring& path, const std::wstring& configurationOrSheet, long fileId, long folderId,
                   long version);

    /// The macro for the current file. The CAD version is "vx" followed by the year.
    std::wstring moBuildMacro(std::wstring cadVersion);

    /// A value as a macro gets it; empty for a type that has no text.
    static std::wstring moVariantToText(const VARIANT& value);

    // ---- The error log ----

    /// Also raises when the preparation did not get far enough to name the log, or the path is too long.
    std::wstring moGetErrorLogPath() const;

    /// Appends the text as it is, without a line end. Raises nothing: see mbHasLostLogEntry.
    void mvAppendToErrorLog(const std::wstring& text);

    /// Appends the entry for a failed host call. Raises only E_POINTER, before the first preparation.
    void mvLogHostError(HRESULT code, const std::wstring& context);

    /// Whether an entry of this run could not be written, so that the lack of a log does not mean success.
    bool mbHasLostLogEntry() const { return mbLostLogEntry; }

private:
    /// What the placeholders say about the current file.
    struct FileValues
    {
        std::wstring moPath;
        std::wstring moConfigurationOrSheet;
        long mlFileId = 0;
        long mlFolderId = 0;
        long mlVersion = 0;
        std::wstring moRevision = {};
        std::wstring moWorkflowState = {};
        std::wstring moLatestRevision = {};
    };

    static void mvReplaceTaskVariables(std::wstring& text, wchar_t open, wchar_t close, IZvrTaskInstance* instance,
                                       bool encode);
    void mvNoteRevisionPlaceholders();
    void mvFetchRevisions();
    void mvReplacePlaceholders(std::wstring& text) const;
    std::wstring moBuildVarReplacerScript() const;
    static std::wstring moWrapMacro(const std::wstring& text);

    ComPtr<IZvrTaskInstance> moInstance;
    ComPtr<IZvrVault5> moVault;
    std::wstring moVaultRoot;
    std::wstring moInstanceGuid;
    std::wstring moToday;
    std::vector<std::wstring> moMacroPieces; ///< The prepared text, cut wherever the variable script belongs.
    FileValues moFile;
    bool mbNeedsRevision = false;
    bool mbNeedsLatestRevision = false;
    bool mbSupports2017 = false;
    bool mbSupports2018 = false;
    bool mbLostLogEntry = false;
};
