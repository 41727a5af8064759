// The vault's history across runs: a text file of its own in its folder, replaced whole at each change.

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "standin/vault/LocalFiles.h"
#include "standin/vault/StateText.h"
#include "standin/vault/Vault.h"

#include <algorithm>
#include <stdexcept>

namespace standin
{
namespace
{
constexpr char kFormatName[] = "vextor-standin-vault";
constexpr long kFormatVersion = 1;
// The names made with these suffixes are also listed in mzbIsStateFile and mvHoldAndLoadState. A
// further one has to be added to both, or it would pass for a document or escape the check for
// links.
constexpr wchar_t kUnwrittenSuffix[] = L".new";
constexpr wchar_t kHoldSuffix[] = L".lock";
// Far more than any history of this vault's small documents, and little enough to be read in one piece.
constexpr ULONGLONG kLargestState = 256ULL << 20;

// Used in both directions, by goAccessName and glAccess. The words are part of the file format, so
// changing one makes existing state files unreadable.
constexpr struct
{
    Access mlAccess;
    const char* moName;
} kAccessNames[] = {
    {Access::Hidden, "hidden"}, {Access::Listed, "listed"}, {Access::Read, "read"}, {Access::Write, "write"}};

std::string_view goAccessName(Access access)
{
    for (const auto& each : kAccessNames)
        if (each.mlAccess == access)
            return each.moName;
    throw std::invalid_argument("an unknown access");
}

Access glAccess(const std::string& name)
{
    for (const auto& each : kAccessNames)
        if (name == each.moName)
            return each.mlAccess;
    // The message is a noun phrase because mvLoadState puts it after "it has".
    throw std::invalid_argument("the access \"" + name + "\"");
}

// Collects the whole text in memory, because the sum in the last line covers the lines before it.
class StateWriter
{
public:
    void mvAdd(const StateLine& line) { moText += line.moText() + '\n'; }

    // Serves checked-in versions and drafts alike; the opening line alone tells them apart. It has
    // to come first, since the reader credits the lines after it to the version it opens. Keywords
    // and field counts must agree with kVersionLines.
    void mvAddVersion(const StateLine& opening, const Version& version)
    {
        mvAdd(opening);
        mvAdd(StateLine("content") << std::string_view(version.moContent));
        mvAdd(StateLine("revision") << version.moRevision);
        mvAdd(StateLine("workflow-state") << version.moWorkflowState);
        mvAdd(StateLine("comment") << version.moComment);
        for (const std::wstring& configuration : version.moConfigurations)
            mvAdd(StateLine("configuration") << configuration);
        for (const auto& [configuration, values] : version.moCard)
            for (const auto& [variable, value] : values)
                mvAdd(StateLine("card") << configuration << variable << value);
        for (const Reference& reference : version.moReferences)
            mvAdd(StateLine("reference") << reference.mlFileId << reference.mlVersion << reference.moConfiguration
                                         << static_cast<long>(reference.mbCustom));
    }

    std::string moFinish()
    {
        // The sum is taken before this line is added, and so covers the text up to it, line ends
        // included. A long has 32 bits on Windows, so a sum of 4294967295 is written as -1; the
        // reader casts it back before comparing.
        mvAdd(StateLine("end") << static_cast<long>(glChecksum(moText)));
        // Moves the text out, so this is the writer's last call.
        return std::move(moText);
    }

private:
    std::string moText;
};

// The one way on that the vault itself offers is told too, with what it costs.
[[noreturn]] void gvRefuseState(const std::wstring& path, const std::wstring& reason)
{
    gvThrowComError(E_ZVR_INVALID_FILE, L"The vault's state file " + path + L" " + reason +
                                            L" The vault and its folder are left as they are. Remove the file to "
                                            L"start the folder afresh, with every file at version 1: that loses the "
                                            L"history that it keeps.");
}

std::wstring goSizeText(ULONGLONG bytes)
{
    return std::to_wstring(bytes) + L" bytes";
}

// Only a state that is not there at all is no state: one that is there and cannot be read whole is refused, since
// taking it for none would start the folder afresh and write over its history.
std::optional<std::string> goReadState(const std::wstring& path)
{
    // Sharing for reading only keeps other programs from writing to the file while it is read.
    const UniqueHandle file = goOwnFile(CreateFileW(goLongPathForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // No other error counts as absence: a state that is locked or may not be opened is refused
    // below.
    if (!file && GetLastError() == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    if (!file)
        gvRefuseState(path, L"cannot be opened: " + goLastErrorText());

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        gvRefuseState(path, L"cannot be read: " + goLastErrorText());
    const auto bytes = static_cast<ULONGLONG>(size.QuadPart);
    // Checked before memory is taken for the text. The limit is 268435456 bytes, which fits the
    // DWORD that ReadFile takes, so one read is enough. A state of just that size is accepted, as
    // it is in mvKeepState.
    if (bytes > kLargestState)
        gvRefuseState(path, L"holds " + goSizeText(bytes) + L", more than the " + goSizeText(kLargestState) +
                                L" that a state of this vault may have.");

    std::string text(static_cast<size_t>(bytes), '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr))
        gvRefuseState(path, L"cannot be read: " + goLastErrorText());
    // ReadFile can succeed with fewer bytes than asked for, and the rest of the text would then be
    // zeros.
    if (read != text.size())
        gvRefuseState(path, L"cannot be read whole: " + std::to_wstring(read) + L" of its " + goSizeText(bytes) +
                                L" were read.");
    return text;
}

// The state's names become paths in the folder, and so must not lead out of it or be read as another name.
bool gbIsPlainPath(const std::wstring& relativePath)
{
    const std::vector<std::wstring> names = goSplit(relativePath, L"\\");
    // Joining the parts must give the same text again, so a path that splitting alters is refused
    // even if each part is a good name.
    return goJoin(names, L"\\") == relativePath && std::ranges::all_of(names, gbIsWindowsName);
}

[[noreturn]] void gvRefuseName(const std::wstring& name)
{
    // In UTF-8, because mvLoadState decodes the message as that.
    throw std::invalid_argument("the name \"" + goToBytes(name, CP_UTF8) +
                                "\", which is not a plain path inside the folder");
}

using VersionField = void (*)(const StateFields&, Version&);

// One row for each line that mvAddVersion writes after the opening one. The count leaves out the
// keyword, and fields are numbered from 1: a reference has its file id in field 1 and its custom
// flag in field 4.
constexpr struct
{
    std::string_view moKeyword;
    size_t mzCount;
    VersionField moTake;
} kVersionLines[] = {
    {"content", 1, [](const StateFields& fields, Version& version) { version.moContent = fields.moBytes(1); }},
    {"revision", 1, [](const StateFields& fields, Version& version) { version.moRevision = fields.moText(1); }},
    {"workflow-state", 1,
     [](const StateFields& fields, Version& version) { version.moWorkflowState = fields.moText(1); }},
    {"comment", 1, [](const StateFields& fields, Version& version) { version.moComment = fields.moText(1); }},
    {"configuration", 1,
     [](const StateFields& fields, Version& version) { version.moConfigurations.push_back(fields.moText(1)); }},
    {"card", 4,
     [](const StateFields& fields, Version& version) {
         version.moCard[fields.moText(1)][fields.moText(2)] = fields.moValue(3);
     }},
    {"reference", 4,
     [](const StateFields& fields, Version& version) {
         version.moReferences.push_back(
             {fields.mlNumber(1), fields.mlNumber(2), fields.moText(3), fields.mlNumber(4) != 0});
     }},
};

// False for a line that is not about a version.
bool gbTakeVersionLine(const StateFields& fields, Version* version)
{
    const auto* line =
        std::ranges::find(kVersionLines, fields.moKeyword(), [](const auto& each) { return each.moKeyword; });
    if (line == std::end(kVersionLines))
        return false;
    // Happens when such a line follows a file line directly or comes before the first file.
    if (!version)
        throw std::invalid_argument("\"" + fields.moKeyword() + "\" outside a version");
    // Checked before the row's function runs, which reads its fields by fixed numbers.
    fields.mvRequireCount(line->mzCount);
    line->moTake(fields, *version);
    return true;
}

// The lines are views into the text, which must outlive them. Each has to end in a line feed:
// "a\nb\n" gives two lines, while "a\nb" is refused, as a file that was cut short would be.
std::vector<std::string_view> goLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos)
            throw std::invalid_argument("a last line without its end");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}
} // namespace

// Compares the name alone, in whatever folder the file lies, and ignores case as Windows does.
bool Vault::mzbIsStateFile(const std::wstring& path)
{
    const std::wstring name = goFileName(path);
    return gbEqualNoCase(name, kStateFileName) ||
           gbEqualNoCase(name, std::wstring(kStateFileName) + kUnwrittenSuffix) ||
           gbEqualNoCase(name, std::wstring(kStateFileName) + kHoldSuffix);
}

// The order of the lines matters to the reader: ids are checked against last-id, and files look up
// their folders. Since the maps are sorted by id, an unchanged vault gives the same text again,
// which mvKeepState relies on.
std::string Vault::moDescribeState() const
{
    StateWriter writer;
    writer.mvAdd(StateLine(kFormatName) << kFormatVersion);
    writer.mvAdd(StateLine("root") << moRootPath);
    // Kept apart from the entries, because the highest id may belong to a removed file: if file 7
    // was the last one added and is gone, this still says 7, and the next id is 8.
    writer.mvAdd(StateLine("last-id") << mlLastId);
    for (const auto& [id, name] : moVariableNames)
        writer.mvAdd(StateLine("variable") << id << name);
    // A folder's id is always above its parent's, so the parents come first.
    for (const auto& [id, folder] : moFoldersById)
    {
        const std::wstring path = folder.moPath == moRootPath ? L"" : moRelativePath(folder.moPath);
        writer.mvAdd(StateLine("folder") << id << path << goAccessName(folder.mlAccess));
    }
    for (const auto& [id, file] : moFilesById)
    {
        // Only the name is written, since the folder's id gives the rest of the path.
        writer.mvAdd(StateLine("file") << id << file.mlFolderId << goFileName(file.moPath)
                                       << goAccessName(file.mlAccess) << file.mlFetchedVersion);
        // A version's number is not written: it follows from the place in this order.
        for (const Version& version : file.moVersions)
            writer.mvAddVersion(StateLine("version"), version);
        if (file.moCheckOut)
        {
            // The draft's lines follow, without a line of their own.
            writer.mvAddVersion(StateLine("checked-out") << file.moCheckOut->moUser << file.moCheckOut->moComputer,
                                file.moCheckOut->moDraft);
        }
    }
    return writer.moFinish();
}

void Vault::mvTakeState(const std::string& text)
{
    const std::vector<std::string_view> lines = goLines(text);
    mvCheckStateFrame(text, lines);

    // Folders entered before the load must go, since mvTakeFolder refuses an id or a path that is
    // already there, and the state brings its own root.
    moFoldersById.clear();
    moFolderIds.clear();
    StateCursor cursor;
    // Leaves out the format line, the root line and the end line, which mvCheckStateFrame has
    // dealt with: of five lines, 2 and 3 are read here, counting from 0.
    for (size_t index = 2; index + 1 < lines.size(); ++index)
    {
        const StateFields fields(lines[index]);
        // Lines about a version are tried first; the others may move the cursor to another file or
        // version.
        if (!gbTakeVersionLine(fields, cursor.moVersion))
            mvTakeStateLine(fields, cursor);
    }
    // With files and subfolders but no root line the load would have failed earlier; this catches
    // a state without folders.
    if (!goFind(moFolderIds, moRootPath))
        throw std::invalid_argument("no root folder");
}

// The format's name and version, the sum and the root, which decide whether the lines between are read at all.
void Vault::mvCheckStateFrame(std::string_view text, const std::vector<std::string_view>& lines) const
{
    // An empty file has no lines. The blank put in its place fails the test of the keyword, so
    // lines.back() further down is not reached without a line.
    const StateFields header(lines.empty() ? " " : lines.front());
    if (header.moKeyword() != kFormatName)
        throw std::invalid_argument("a first line that does not name the format");
    // Comes before the sum, so that a state in another version of the format is reported as that
    // and not as damaged.
    if (header.mlNumber(1) != kFormatVersion)
        gvRefuseState(moStatePath, goFormat(L"is of version %ld of its format; this vault reads version %ld only.",
                                            header.mlNumber(1), kFormatVersion));

    const StateFields end(lines.back());
    // Takes off the end line and its line feed: of 100 bytes with a last line of 9, the first 90
    // are summed, just what moFinish summed.
    const size_t checkedSize = text.size() - lines.back().size() - 1;
    if (end.moKeyword() != "end" ||
        static_cast<std::uint32_t>(end.mlNumber(1)) != glChecksum(text.substr(0, checkedSize)))
        throw std::invalid_argument("a sum that does not match the lines before it");

    // The format, the root and the end need a line each. With two lines, lines[1] would be the end
    // line.
    if (lines.size() < 3)
        throw std::invalid_argument("too few lines");
    const StateFields root(lines[1]);
    // A state that came along with a copied folder still names the old root and is refused. Case
    // is ignored, as in Windows paths.
    if (root.moKeyword() != "root" || !gbEqualNoCase(root.moText(1), moRootPath))
        gvRefuseState(moStatePath,
                      L"belongs to the vault in " + root.moText(1) + L", not to this one in " + moRootPath + L".");
}

// Handles the lines that are not about a version's contents and sets the cursor for those that
// are. The cursor's pointers lead into the vault's own records, so what follows is filled in where
// it stays.
void Vault::mvTakeStateLine(const StateFields& fields, StateCursor& cursor)
{
    const std::string& keyword = fields.moKeyword();
    if (keyword == "last-id")
    {
        fields.mvRequireCount(1);
        // Has to be set before folders and files are taken, since their ids may not exceed it.
        mlLastId = fields.mlNumber(1);
    }
    else if (keyword == "variable")
    {
        fields.mvRequireCount(2);
        // Both maps are filled, because variables are looked up by id and by name.
        moVariableNames[fields.mlNumber(1)] = fields.moText(2);
        moVariableIds[fields.moText(2)] = fields.mlNumber(1);
    }
    else if (keyword == "folder")
    {
        fields.mvRequireCount(3);
        mvTakeFolder(fields.mlNumber(1), fields.moText(2), glAccess(fields.moBytes(3)));
    }
    else if (keyword == "file")
    {
        fields.mvRequireCount(5);
        cursor.moFile = &moTakeFile(fields.mlNumber(1), fields.mlNumber(2), fields.moText(3));
        cursor.moFile->mlAccess = glAccess(fields.moBytes(4));
        cursor.moFile->mlFetchedVersion = fields.mlNumber(5);
        // Without this, version lines that follow the new file directly would go to the previous
        // file's last version.
        cursor.moVersion = nullptr;
    }
    else if (keyword == "version" && cursor.moFile)
    {
        // Adding a version may move the earlier ones in memory, but the cursor is set to the new
        // one at once and no older pointer is used again.
        cursor.moVersion = &cursor.moFile->moVersions.emplace_back();
    }
    else if (keyword == "checked-out" && cursor.moFile)
    {
        fields.mvRequireCount(2);
        cursor.moFile->moCheckOut = CheckOut{fields.moText(1), fields.moText(2)};
        // The draft begins empty and is filled by the lines that follow, as a version is.
        cursor.moVersion = &cursor.moFile->moCheckOut->moDraft;
    }
    else
    {
        // Reached for an unknown keyword, and also for a version or a check-out before the first
        // file.
        throw std::invalid_argument("the line \"" + keyword + "\" out of place");
    }
}

// An empty relative path means the root, which needs neither the check of its name nor a parent.
void Vault::mvTakeFolder(long id, const std::wstring& relativePath, Access access)
{
    if (!relativePath.empty() && !gbIsPlainPath(relativePath))
        gvRefuseName(relativePath);
    const std::wstring fullPath = relativePath.empty() ? moRootPath : goJoinPath(moRootPath, relativePath);
    // Ids above last-id are refused because the vault would hand them out again: with last-id 7, a
    // folder 8 would clash with the next thing added.
    if (id <= 0 || id > mlLastId || moFoldersById.contains(id) || moFolderIds.contains(fullPath))
        throw std::invalid_argument("a folder twice, or one with a bad id");
    if (!relativePath.empty())
    {
        // The parent must have been taken already, which the writer ensures by going through the
        // folders in the order of their ids.
        const long* parent = goFind(moFolderIds, goParentFolder(fullPath));
        if (!parent)
            throw std::invalid_argument("a folder before its parent");
        moFoldersById[*parent].moSubFolderIds[goFileName(fullPath)] = id;
    }
    Folder& folder = moFoldersById[id];
    folder.mlId = id;
    folder.moPath = fullPath;
    folder.mlAccess = access;
    moFolderIds[fullPath] = id;
}

// Enters the file in the three places that moAddFile uses too: by id, by full path and by name in
// its folder. Versions and the check-out come from later lines.
File& Vault::moTakeFile(long id, long folderId, const std::wstring& name)
{
    if (!gbIsWindowsName(name))
        gvRefuseName(name);
    Folder* folder = goFind(moFoldersById, folderId);
    // Files and folders share one series of ids, so an id that a folder has is refused as well.
    // The name is checked within its folder only, since equal names may stand in different ones.
    if (!folder || id <= 0 || id > mlLastId || moFilesById.contains(id) || moFoldersById.contains(id) ||
        folder->moFileIds.contains(name))
        throw std::invalid_argument("a file twice, or one with a bad id or folder");
    File& file = moFilesById[id];
    file.mlId = id;
    file.mlFolderId = folderId;
    file.moPath = goJoinPath(folder->moPath, name);
    folder->moFileIds[name] = id;
    moFileIds[file.moPath] = id;
    return file;
}

// Needs moRootPath and moStatePath to be set. Links are looked for before the folder is held, as
// holding it opens the lock file.
void Vault::mvHoldAndLoadState()
{
    // The state, the file that it is written aside to and the lock file are opened and written as they stand.
    for (const wchar_t* suffix : {L"", kUnwrittenSuffix, kHoldSuffix})
        mvRequireNoLink(moStatePath + suffix);
    // Held before the state is read, so that no other vault over the folder can replace the state
    // between reading it and the first write.
    moHold = FolderHold(moRootPath, moStatePath + kHoldSuffix);
    try
    {
        mvLoadState();
    }
    catch (...)
    {
        // The hold is given up first, and then the same error goes on to the caller.
        moHold.mvAbandon();
        throw;
    }
}

// A missing state file is no error: nothing is taken, and the vault stays as it was.
void Vault::mvLoadState()
{
    const std::optional<std::string> text = goReadState(moStatePath);
    if (!text)
        return;
    try
    {
        mvTakeState(*text);
    }
    catch (const std::exception& damage)
    {
        // The parsers' messages complete this sentence, as in "is damaged: it has no root folder."
        // A new one must be worded to fit.
        gvRefuseState(moStatePath, L"is damaged: it has " + goFromBytes(damage.what(), CP_UTF8) + L".");
    }
}

// Describes the whole vault each time and compares that with what was last written, so a change
// needs no mark of its own, and calling this without a change costs no write.
void Vault::mvKeepState()
{
    if (moStatePath.empty())
        return;
    std::string text = moDescribeState();
    if (text == moStateWritten)
        return;

    // What could not be read again would be lost at the next start.
    if (text.size() > kLargestState)
        gvThrowComError(E_ZVR_IO_ERROR, L"The vault's state file " + moStatePath + L" would hold " +
                                            goSizeText(text.size()) + L", more than the " + goSizeText(kLargestState) +
                                            L" that it may have, and is left as it was.");

    // Written aside and then put in place, so that a crash leaves the old state or the new one, never half of one.
    const std::wstring unwritten = moStatePath + kUnwrittenSuffix;
    // Set up before the write, so that a half-written file is removed when writing or replacing
    // fails. After a successful move nothing is left under that name, and the deletion has no
    // effect.
    const ScopeGuard removeUnwritten([&] { DeleteFileW(goLongPathForm(unwritten).c_str()); });
    gvWriteLocalFileThrough(unwritten, text);
    if (!MoveFileExW(goLongPathForm(unwritten).c_str(), goLongPathForm(moStatePath).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        gvThrowComError(E_ZVR_IO_ERROR,
                        L"The vault's state file " + moStatePath + L" cannot be replaced: " + goLastErrorText());
    // Noted only once the file is in place, so that after a failure the next call tries again.
    moStateWritten = std::move(text);
}
} // namespace standin
