// The vault's start, and finding things in it.

#include "standin/vault/Vault.h"

#include "platform/com/Computer.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/LocalFiles.h"

#include <algorithm>

namespace standin
{
namespace
{
// Gives a path the one form used for keys and comparisons. Without a trailing backslash,
// "C:\Vault\" and "C:\Vault" become the same, and a separator can be appended without doubling it.
std::wstring goPlainPath(const std::wstring& path)
{
    return goTrimRight(goCanonicalPath(path), L"\\");
}

template <class T>
T& goRequire(T* found, HRESULT whenMissing)
{
    gvRequire(found != nullptr, whenMissing);
    return *found;
}

// The ids come in the order of the names in the map, not in the order in which they were given
// out.
template <class Condition>
std::vector<long> goIdsWhere(const NameMap<long>& all, Condition&& holds)
{
    std::vector<long> ids;
    for (const auto& [name, id] : all)
        if (holds(id))
            ids.push_back(id);
    return ids;
}
} // namespace

// moLinks and moStatePath are built from moRootPath, so the class must declare it before them:
// members are initialised in the order of declaration, whatever the order here.
Vault::Vault(const std::wstring& root, History history)
    : moComputer(goGetComputerName()), moRootPath(goPlainPath(root)), moLinks(moRootPath),
      moStatePath(history == History::KeptInFolder ? goJoinPath(moRootPath, kStateFileName) : L"")
{
    // The root has to be known as a folder first, since the check-in below looks it up and raises
    // when it is missing.
    moEnterFolder(moRootPath);
    // The kept state is loaded before the folder is read, so that files already known from it are
    // found there and not added a second time.
    if (!moStatePath.empty())
        mvHoldAndLoadState();
    mvCheckInLocalFiles();
    mvKeepState();
}

void Vault::mvCheckInLocalFiles()
{
    // All files get their ids before the first is read, since a document may refer to any of them.
    for (File* file : moAddLocalContents(moGetFolder(moRootPath)))
        mvCheckIn(*file);
}

std::vector<File*> Vault::moAddLocalContents(const Folder& folder)
{
    // These pointers are used after more files have been added, so the container that holds the
    // files must not move its elements when it grows.
    std::vector<File*> files;
    for (const std::wstring& path : goListFolder(folder.moPath))
    {
        const LocalKind kind = moLinks.mlKindOf(path);
        // The state file is tested first, so that it is skipped silently and does not show up
        // among the paths passed over.
        if (mzbIsStateFile(path) || !mbCanTake(path, kind))
            continue;
        // Goes down into the folder at once, so its new files join the same list. Files that the
        // vault already knows are left out of the list, and so are not checked in again.
        if (kind == LocalKind::Folder)
            std::ranges::copy(moAddLocalContents(moAddFolder(path)), std::back_inserter(files));
        else if (!moFindFile(path))
            files.push_back(&moAddFile(path));
    }
    return files;
}

// Windows would open such a name as another, or not at all, and the vault would make a folder of what it did not find.
// A link may lead out of the folder, where the vault would write, and set read-only, what is not its own.
bool Vault::mbCanTake(const std::wstring& path, LocalKind kind)
{
    // The first reason that applies is the one reported: a link with a bad name is passed over for
    // its name.
    const wchar_t* reason = !gbIsWindowsName(goFileName(path)) ? L"Windows does not take this name"
                            : kind == LocalKind::Link
                                ? L"it is a symbolic link or another reparse point, which the vault does not follow"
                            : kind == LocalKind::Unreadable ? L"it is neither a file nor a folder that can be read"
                                                            : nullptr;
    if (!reason)
        return true;
    const std::wstring line = moRelativePath(path) + L": " + reason + L", so the vault passes it over.";
    // The folder may be read more than once; each path and reason is noted a single time.
    if (std::ranges::count(moPassedOver, line) == 0)
        moPassedOver.push_back(line);
    return false;
}

std::wstring Vault::moFullPath(const std::wstring& path) const
{
    // A relative path counts from the vault's root, not from the current directory of the process.
    return goPlainPath(gbIsRelativePath(path) ? goJoinPath(moRootPath, path) : path);
}

bool Vault::mbContains(const std::wstring& fullPath) const
{
    // The separator keeps neighbours apart: with the root "C:\Vault", the path "C:\Vault2\a.txt"
    // is outside. The root itself does not count as contained either.
    return gbStartsWithNoCase(fullPath, moRootPath + L'\\');
}

std::wstring Vault::moRelativePath(const std::wstring& fullPath) const
{
    // The extra 1 skips the separator: with the root "C:\Vault" of 8 characters,
    // "C:\Vault\Sub\a.txt" is cut at 9 and gives "Sub\a.txt". A path outside the vault comes back
    // whole.
    return mbContains(fullPath) ? fullPath.substr(moRootPath.size() + 1) : fullPath;
}

File* Vault::moFindFile(const std::wstring& path)
{
    const long* id = goFind(moFileIds, moFullPath(path));
    return id ? moFindFile(*id) : nullptr;
}

File* Vault::moFindFileAsGiven(const std::wstring& path)
{
    // Leaves out moFullPath, so the path must match a stored key as it stands. A relative path
    // finds nothing, where moFindFile would have completed it.
    const long* id = gbIsRelativePath(path) ? nullptr : goFind(moFileIds, path);
    return id ? moFindFile(*id) : nullptr;
}

Folder* Vault::moFindFolderAsGiven(const std::wstring& path)
{
    const long* id = gbIsRelativePath(path) ? nullptr : goFind(moFolderIds, path);
    return id ? &moGetFolder(*id) : nullptr;
}

File* Vault::moFindFile(long id)
{
    return goFind(moFilesById, id);
}

File& Vault::moGetFile(const std::wstring& path)
{
    return goRequire(moFindFile(path), E_ZVR_FILE_NOT_FOUND);
}

File& Vault::moGetFile(long id)
{
    return goRequire(moFindFile(id), E_ZVR_FILE_NOT_FOUND);
}

File& Vault::moGetFile(long id, long folderId)
{
    File& file = moGetFile(id);
    // The file exists but lies in another folder, so the error speaks of the folder and not of the
    // file.
    gvRequire(file.mlFolderId == folderId, E_ZVR_FOLDER_NOT_FOUND);
    return file;
}

Folder* Vault::moFindFolder(const std::wstring& path)
{
    const long* id = goFind(moFolderIds, moFullPath(path));
    return id ? &moGetFolder(*id) : nullptr;
}

Folder& Vault::moGetFolder(const std::wstring& path)
{
    return goRequire(moFindFolder(path), E_ZVR_FOLDER_NOT_FOUND);
}

Folder& Vault::moGetFolder(long id)
{
    return goRequire(goFind(moFoldersById, id), E_ZVR_FOLDER_NOT_FOUND);
}

bool Vault::mbMay(Access needed, const File& file)
{
    // The lower of the two rights decides, so a file never grants more than its folder. This
    // relies on Access listing its values from the least right to the greatest.
    return std::min(file.mlAccess, moGetFolder(file.mlFolderId).mlAccess) >= needed;
}

std::vector<long> Vault::moListFiles(const Folder& folder)
{
    return goIdsWhere(folder.moFileIds, [&](long id) { return mbMay(Access::Listed, moGetFile(id)); });
}

std::vector<long> Vault::moListSubFolders(const Folder& folder)
{
    // Only the subfolder's own access is looked at here; that of the folder being listed plays no
    // part.
    return goIdsWhere(folder.moSubFolderIds, [&](long id) { return moGetFolder(id).mlAccess != Access::Hidden; });
}

long Vault::mlDefineVariable(const std::wstring& name)
{
    // The subscript adds an unknown name with id 0, which marks it as new, and the reference then
    // writes the real id into the map. If the last id was 7, a new name gets 8, and asking for it
    // again returns 8.
    long& id = moVariableIds[name];
    if (id == 0)
    {
        id = ++mlLastId;
        moVariableNames[id] = name;
    }
    return id;
}

long Vault::mlFindVariable(const std::wstring& name) const
{
    // Does not define the name, unlike mlDefineVariable; 0 stands for a name without an id, so
    // callers must not take it for one.
    const long* id = goFind(moVariableIds, name);
    return id ? *id : 0;
}

const std::wstring& Vault::moGetVariableName(long id) const
{
    return goRequire(goFind(moVariableNames, id), E_ZVR_VARIABLE_NOT_FOUND);
}

void Vault::mvSetCardValue(File& file, const std::wstring& variable, const std::wstring& configuration,
                           const _variant_t& value)
{
    // Defined first, so that each variable set on a card this way can also be found by its id. The
    // subscripts below then create the configuration and the entry when they are new.
    mlDefineVariable(variable);
    file.moVersion().moCard[configuration][variable] = value;
}
} // namespace standin
