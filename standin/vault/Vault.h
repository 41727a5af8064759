#pragma once

#include "standin/vault/CallGate.h"
#include "standin/vault/Errors.h"
#include "standin/vault/File.h"
#include "standin/vault/LocalFiles.h"

namespace standin
{
class StateFields;

struct FileBrowserRequest
{
    HWND mhOwner;
    long mlOptions;
    std::wstring moFilter;
    std::wstring moTitle;
};

/// Whether a vault's history outlives it.
enum class History
{
    ForThisRun,
    KeptInFolder ///< in the state file, rewritten after every change
};

/// The state file's name, in the vault's root.
inline constexpr wchar_t kStateFileName[] = L".vault-state";

/// The state of a vault over a real folder, which holds the local copies; all else is in memory, and in its state file
/// when the history is kept. It knows nothing of COM (see Objects.h), and must outlive the objects made over it. Paths
/// may be relative to the root. What a vault would refuse is raised as a COM error.
class Vault
{
public:
    /// Takes the history from the state file, when there is one and it is kept, and checks in, as version 1, what the
    /// folder holds besides. A state file that cannot be read whole, is damaged, of another format's version or of
    /// another folder is refused with a description, before anything is changed. A vault whose history is kept holds
    /// its folder while it lives: another one over the same folder is refused meanwhile.
    explicit Vault(const std::wstring& root, History history = History::ForThisRun);
    Vault(const Vault&) = delete;
    Vault& operator=(const Vault&) = delete;

    std::wstring moName = L"Stand-in Vault";
    std::wstring moUser = L"Task User";
    std::wstring moComputer;
    bool mbRootEndsInBackslash = false; ///< how the root is reported to an add-in
    CallGate moCalls;
    std::map<std::wstring, DATE> moLocalDates; ///< by path, as an add-in gave them to a listing
    /// By full path: what a get reports to its callback for the file in place of fetching it. A host reports some
    /// troubles with codes that are no failure.
    NameMap<HRESULT> moGetReports;
    /// What the folder holds and the vault has not taken, each as a line that names it and says why.
    std::vector<std::wstring> moPassedOver;

    /// The user's choice in a browser. Choosing nothing, or having no function, cancels it.
    std::function<std::vector<std::wstring>(const FileBrowserRequest&)> moBrowseForFiles;
    std::function<std::wstring(HWND owner, const std::wstring& title)> moBrowseForFolder;

    // ---- Look-ups: "find" gives null for what the vault does not hold, "get" refuses it ----

    const std::wstring& moRoot() const { return moRootPath; }
    /// The full path, without "." and ".." or a trailing backslash.
    std::wstring moFullPath(const std::wstring& path) const;
    bool mbContains(const std::wstring& fullPath) const;
    /// True for the state file, for one on its way to becoming it, and for the file through which it is held.
    static bool mzbIsStateFile(const std::wstring& path);
    /// The path below the root; one outside the vault stays as it is.
    std::wstring moRelativePath(const std::wstring& fullPath) const;

    File* moFindFile(const std::wstring& path);
    /// As a host takes a path from an add-in: whole, and with nothing tidied but case ignored.
    File* moFindFileAsGiven(const std::wstring& path);
    Folder* moFindFolderAsGiven(const std::wstring& path);
    File* moFindFile(long id);
    File& moGetFile(const std::wstring& path);
    File& moGetFile(long id);
    File& moGetFile(long id, long folderId);
    Folder* moFindFolder(const std::wstring& path);
    Folder& moGetFolder(const std::wstring& path);
    Folder& moGetFolder(long id);

    /// Every file by its id, and so in the order of adding.
    std::map<long, File>& moFiles() { return moFilesById; }

    bool mbMay(Access needed, const File& file);

    /// Raises E_ZVR_PERMISSION_DENIED, naming the path, for a local path that is a link or leads through one: the vault
    /// neither reads nor writes through a link, which may lead out of its folder.
    void mvRequireNoLink(const std::wstring& path) const { moLinks.mvRequireNoLink(path); }

    // The ids of what the user can see directly in a folder, in the order of the names.
    std::vector<long> moListFiles(const Folder& folder);
    std::vector<long> moListSubFolders(const Folder& folder);

    // ---- Card variables ----

    /// The variable's id; it is defined when it is new.
    long mlDefineVariable(const std::wstring& name);
    const std::map<long, std::wstring>& moVariables() const { return moVariableNames; }
    /// 0 when there is no such variable.
    long mlFindVariable(const std::wstring& name) const;
    const std::wstring& moGetVariableName(long id) const;

    /// Puts a value on the card of the file's latest version, and defines the variable.
    void mvSetCardValue(File& file, const std::wstring& variable, const std::wstring& configuration,
                        const _variant_t& value);

    // ---- Changes ----

    /// Checks in whatever lies in the local folder and is not in the vault yet.
    void mvCheckInLocalFiles();
    /// The folder, made with those above it when it is new.
    Folder& moAddFolder(const std::wstring& path);
    /// Writes the file and checks it in: as version 1, or as its next version.
    File& moStoreFile(const std::wstring& path, std::string_view content);
    /// Adds the local file at that path and leaves it checked out.
    File& moAddFile(const std::wstring& path);
    void mvRemoveFile(File& file, bool removeLocalCopy);

    /// Makes the local copy that version, whatever is there.
    void mvFetch(File& file, long version = 0);
    void mvCheckOut(File& file);
    bool mbIsCheckedOutHere(const File& file) const;
    /// The version in the making, of a file that this user has checked out on this computer.
    Version& moGetDraft(File& file) const;
    /// Always makes a new version, changed or not.
    void mvCheckIn(File& file, const std::wstring& comment = {}, bool keepNewReferences = true);

    /// Writes the state file when the history is kept and has changed since it was last written.
    void mvKeepState();

private:
    /// Where the lines of the state file are read into.
    struct StateCursor
    {
        File* moFile = nullptr;
        Version* moVersion = nullptr;
    };

    void mvHoldAndLoadState();
    void mvLoadState();
    void mvTakeState(const std::string& text);
    void mvCheckStateFrame(std::string_view text, const std::vector<std::string_view>& lines) const;
    void mvTakeStateLine(const StateFields& fields, StateCursor& cursor);
    void mvTakeFolder(long id, const std::wstring& relativePath, Access access);
    File& moTakeFile(long id, long folderId, const std::wstring& name);
    std::string moDescribeState() const;

    Folder& moEnterFolder(const std::wstring& fullPath);
    std::vector<File*> moAddLocalContents(const Folder& folder);
    /// False, with a line in the list of what was passed over, for what the vault cannot take from its folder.
    bool mbCanTake(const std::wstring& path, LocalKind kind);
    void mvRefuseOthersCheckOut(const File& file) const;
    void mvReadDocument(const File& file, Version& version);

    std::wstring moRootPath;
    LinkFinder moLinks;
    std::wstring moStatePath;   ///< empty when the history is not kept
    std::string moStateWritten; ///< what the state file holds
    FolderHold moHold;
    long mlLastId = 0; // one series for files, folders and variables, so that an id of the wrong kind finds nothing
    std::map<long, File> moFilesById;
    std::map<long, Folder> moFoldersById;
    std::map<long, std::wstring> moVariableNames;
    NameMap<long> moFileIds;
    NameMap<long> moFolderIds;
    NameMap<long> moVariableIds;
};
} // namespace standin
