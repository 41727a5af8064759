#pragma once

// The two arguments with which a host sends an add-in a command.

#include "standin/vault/Arrays.h"
#include "standin/vault/Vault.h"

namespace standin
{
/// A command record that frees its text and its references.
struct Command : ZvrCmd
{
    Command(long type, IUnknown* vault, IUnknown* extra, HWND parent = nullptr, std::wstring_view text = {});
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command();
};

struct SelectedItem
{
    long mlKind = ZvrObject_File;
    long mlObjectId = 0;
    long mlFolderId = 0;
    std::wstring moPath{};
    long mlVersion = 0;
    std::wstring moConfiguration{};

    bool operator==(const SelectedItem&) const = default;
};

/// A file in its current version, or a folder, as the host selects it. Refused when the vault holds neither.
SelectedItem goSelectItem(Vault& vault, const std::wstring& path);

/// An array of selection records, which the add-in may replace.
class Selection
{
public:
    explicit Selection(const std::vector<SelectedItem>& items = {});
    Selection(Vault& vault, const std::vector<std::wstring>& paths);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { SafeArrayDestroy(moArray); }

    SAFEARRAY** moInOut() { return &moArray; }
    std::vector<SelectedItem> moItems() const;

private:
    SAFEARRAY* moArray;
};
} // namespace standin
