#pragma once

#include "core/task/FileCardData.h"
#include "core/task/TaskValues.h"
#include "core/util/SafeArrayWrapper.h"
#include "platform/win/Waiter.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MacroBuilder;

/// One line of "FileCardData", resolved against the vault's card variables.
struct FileCardMapping
{
    long mlDestinationId = 0;
    long mlSourceId = 0;
    e_fileCardSource mlSource = kNoCardSource;
    std::wstring moText;
};

/// The layer over the vault host: it turns a selection into local files, and brings what a run writes into the vault.
/// It has no lock: the command's thread uses it, and the CAD application's events while that thread waits for a macro.
class ZvrManager
{
public:
    /// A selected file, an output, a printed document or the error log.
    struct File
    {
        std::wstring moPath;
        std::wstring moRevision;
        std::wstring moLatestRevision;
        std::wstring moWorkflowState;
        std::wstring moConfigNames;    ///< The configurations or sheets that an output holds.
        std::wstring moRecordOnlyPath; ///< The printed document; in a list that was read back, its "extra".
        long mlFileId = 0;
        long mlFolderId = 0;
        long mlVersion = 0;     ///< The version asked for; 0 when none was.
        long mlVersionGot = -1; ///< The version of the local copy; -1 until it is known.
        std::wstring moConfiguration;
        bool mbCheckedOut = false;
        bool mbAddedSingly = false;
        bool mbNative = false;
        bool mbRecordOnly = false;
        bool mbUnderVaultRoot = false;
        File* moSource = nullptr; ///< The selected file that an output or a print was made from.

        /// The version asked for, or else that of the local copy.
        long mlGetWorkingVersion() const { return mlVersion == 0 || mlVersion == -1 ? mlVersionGot : mlVersion; }
    };

    /// The selected files. Outputs point at them, so the caller keeps the list until the run has been reported.
    using FileList = std::vector<std::unique_ptr<File>>;

    explicit ZvrManager(Waiter& waiter = goSystemWaiter()) : moWaiter(waiter) {}

    /// Forgets the previous run. A run names the builder that keeps its error log. Raises E_POINTER without a vault.
    HRESULT mlInit(IZvrVault5* vault, e_taskKind kind, bool replaceOutput, MacroBuilder* errorLog = nullptr);

    static HRESULT mlGetTaskType(IZvrTaskInstance* instance, e_taskKind& kind);
    static bool mbIsNativeFile(const std::wstring& path);
    static bool mbIsConvertibleFormat(const std::wstring& path, e_taskKind kind);

    /// Puts the root in place of "<VaultPath>" and the path in the vault's spelling, and is false for a vault file that
    /// the user may not read, and for a device path, which no look-up can match.
    bool mbHasFileAccess(std::wstring& path) const;

    /// Whether a path lies under the vault's root, however it is spelt.
    bool mbIsUnderVaultRoot(const std::wstring& path) const;

    /// Writes a failure to the run's error log, and makes mlAddOutputFilesAndCheckIn fail. Raises nothing.
    void mvLogError(HRESULT code, const std::wstring& context);

    // ---- The selection ----

    /// Appends a record for each file of the host's array of ZvrSelectionItem (null counts as empty) and of its
    /// folders. Fetching needs mlInit with the same vault. Failures are raised.
    void mvGetFiles(IZvrVault5* vault, IZvrTaskInstance* instance, SAFEARRAY* selection, FileList& files, bool fetch);

    /// Sets mlVersionGot of each record that the vault lists.
    HRESULT mlReadVersionsGot(std::vector<File>& files) const;

    // ---- The lists in task variables ----

    /// Writes the selected files to "__selection_list" or, without any, the outputs to "__output_list".
    HRESULT mlWriteFileLists(IZvrTaskInstance* instance, e_taskKind kind, const FileList* selected) const;

    /// Appends the selection list or, when `outputs` is set for a convert task, the output list. S_FALSE when the
    /// task has no such list, E_POINTER when it is malformed.
    static HRESULT mvReadFileLists(IZvrTaskInstance* instance, std::vector<File>& files, bool outputs);

    // ---- Recording, while a macro runs ----

    void mvSetCurrentSource(File* source) { moCurrentSource = source; }

    /// Creates the vault folder that a new file needs. A failure shows when the file is added.
    void mvEnsureVaultFolder(const std::wstring& path) const;

    /// Clears the way for a file that is about to be written, and records it. One that cannot be recorded is logged.
    void mvAddOutputFile(const std::wstring& path, const std::wstring& configNames, bool addedSingly);

    /// Records a document that was printed.
    void mvAddRecordOnlyEntry(const std::wstring& path, const std::wstring& configNames);

    // ---- Adding and checking in. Failures are returned, never raised. ----

    /// Adds the new outputs, fills a convert task's cards and references, and checks everything in. The result is
    /// the first failure that mvLogError has seen in this run, so S_OK means that no output was left behind.
    HRESULT mlAddOutputFilesAndCheckIn(IZvrTaskInstance* instance);

    /// Adds one file, unless the vault has it, and checks it in. S_FALSE when there is no local file.
    HRESULT mlAddFileAndCheckIn(const std::wstring& path);

    /// Checks a file out if the vault has it.
    void mvCheckOutFile(const std::wstring& path) const;

    // ---- The end of a run ----

    /// Appends a record for each output that is in the vault.
    HRESULT mlGetVaultResults(std::vector<ZvrResultFileItem>& results, bool withAddedSingly) const;

    /// The outputs that exist on disk; with `all`, also those outside the vault.
    size_t mlCountExistingFiles(bool withAddedSingly, bool all) const;

    /// Whether a file that was added singly, the error log, exists on disk.
    bool mbSingleFileExists() const;

private:
    /// The outputs that were handed to the batch add and have no result yet, by moPathKey.
    using PendingAdds = std::unordered_map<std::wstring, File*>;

    /// The spelling under which the vault knows a path's file, the links of its folders followed but not one at its
    /// own name; a device path in its full form.
    std::wstring moVaultSpelling(const std::wstring& path) const;
    /// The same text for every way of spelling one file's path.
    std::wstring moPathKey(const std::wstring& path) const;
    bool mbMayRead(const std::wstring& path) const;

    static std::vector<File> mzoCopyRecords(const FileList& files);
    void mvAddSelectedFolder(const ComPtr<IZvrVault5>& vault, const std::wstring& path, FileList& files) const;
    void mvAddFolderFiles(const ComPtr<IZvrFolder>& folder, FileList& files) const;
    void mvFetchLocalCopies(IZvrTaskInstance* instance, const FileList& files) const;
    void mvNoteVersionsGot(const FileList& files) const;

    void mvClearWayFor(File& output, const std::wstring& path) const;

    /// Runs a step and logs what it raises or returns as a failure; false then.
    template <class Step>
    bool mbLoggingFailure(const std::wstring& context, Step step)
    {
        const HRESULT result = glGuard(step);
        if (FAILED(result))
            mvLogError(result, context);
        return SUCCEEDED(result);
    }

    bool mbAddNewOutputs();
    PendingAdds moQueueNewOutputs(IZvrBatchAdd& batch);
    void mvTakeAddResult(const ZvrAddResult& result, PendingAdds& pending);
    void mvCheckInOutputs(IZvrTaskInstance* instance);
    void mvLogOutputsLeftCheckedOut();

    HRESULT mlUpdateFileCards(IZvrTaskInstance* instance) const;
    HRESULT mvParseFileCardData(IZvrTaskInstance* instance, std::vector<FileCardMapping>& mappings) const;
    HRESULT mlGetVariableIds(CardVariableIds& ids) const;
    void mvQueueCardValues(IZvrBatchUpdate& batch, const File& output,
                           const std::vector<FileCardMapping>& mappings) const;
    static HRESULT moGetSourceValue(const File& source, const File& output, const FileCardMapping& mapping,
                                    _variant_t& value);
    static HRESULT mlGetSourceVariableValue(const SafeArrayWrapper<VARIANT>& variables, long variableId,
                                            const File& output, _variant_t& value);
    HRESULT mlAddSourceReferences(IZvrTaskInstance* instance) const;
    std::vector<const File*> moGetOutputsWithSource() const;

    Waiter& moWaiter;
    File* moCurrentSource = nullptr;
    std::vector<File> moFiles;
    ComPtr<IZvrVault5> moVault;
    std::wstring moVaultRoot; ///< As the host reports it.
    e_taskKind mlTaskType = kUnknownTask;
    bool mbReplaceOutput = false;
    MacroBuilder* moErrorLog = nullptr;
    HRESULT mlFirstFailure = S_OK;
    std::unordered_set<long> moSelectedIds;
    std::unordered_set<std::wstring> moRecordedPaths; ///< By moPathKey.
};
