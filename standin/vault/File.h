#pragma once

#include "platform/com/ComPtr.h"
#include "standin/vault/NameMap.h"

#include <optional>
#include <vector>

namespace standin
{
/// The configuration that holds the card values of a CAD document as a whole. Any other file has one without a name.
inline constexpr wchar_t kDocumentConfiguration[] = L"@";

/// What the user may do with a file, or in a folder and with its files. Each level includes those before it.
enum class Access
{
    Hidden,
    Listed,
    Read,
    Write
};

struct Reference
{
    long mlFileId = 0;
    long mlVersion = 1;
    std::wstring moConfiguration{};
    bool mbCustom = false; ///< made in the vault, not read from the document

    bool operator==(const Reference&) const = default;
};

struct Version
{
    std::string moContent;
    std::wstring moRevision;
    std::wstring moWorkflowState = L"In Work";
    std::wstring moComment;
    std::vector<std::wstring> moConfigurations;
    NameMap<NameMap<_variant_t>> moCard; ///< by configuration, then by variable
    std::vector<Reference> moReferences;

    /// Empty when the card has no such value.
    _variant_t moCardValue(const std::wstring& variable, const std::wstring& configuration = {}) const;
};

struct CheckOut
{
    std::wstring moUser;
    std::wstring moComputer;
    Version moDraft{}; ///< what the check-in will make the next version
};

struct File
{
    long mlId = 0;
    long mlFolderId = 0;
    std::wstring moPath;
    Access mlAccess = Access::Write;
    std::vector<Version> moVersions; ///< version 1 first; none before the first check-in
    long mlFetchedVersion = 1;       ///< the version that the local copy was last made from
    std::optional<CheckOut> moCheckOut;

    long mlCurrentVersion() const;

    /// The version 0 is the latest. One that the file does not have is refused.
    long mlResolveVersion(long number) const;
    Version& moVersion(long number = 0);

    /// The revision of the last version that has one.
    std::wstring moLatestRevision() const;

    /// The version that the local copy holds; 0 when it is missing or changed.
    long mlLocalVersion();

    bool mbIsDrawing() const;
    bool mbIsModel() const;
};

struct Folder
{
    long mlId = 0;
    std::wstring moPath;
    Access mlAccess = Access::Write;
    NameMap<long> moFileIds;
    NameMap<long> moSubFolderIds;
};
} // namespace standin
