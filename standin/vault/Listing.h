#pragma once

#include "standin/vault/Vault.h"

namespace standin
{
/// One row of a listing: a file in a configuration, and how it came to be listed.
struct ListingRow
{
    std::wstring moPath;
    File* moFile = nullptr; ///< null for a path that the vault does not hold
    std::wstring moConfiguration{};
    long mlVersion = 0;
    long mlAttachedVersion = 0; ///< the version that the parent names
    long mlParentId = 0;
    std::wstring moParentConfiguration{};
    long mlReturnFlags = 0; ///< e_listReturnFlag
};

struct ListingRequest
{
    std::wstring moPath;
    std::wstring moConfiguration{};
};

/// The requested files in the version of their local copies; after them, as the options (e_listOption) ask, one row
/// for each reference below them and one for each drawing of a listed model. A drawing that is listed in its own right
/// is not repeated under its model, so the rows of documents make no cycle.
std::vector<ListingRow> goListFiles(Vault& vault, const std::vector<ListingRequest>& requests, long options);
} // namespace standin
