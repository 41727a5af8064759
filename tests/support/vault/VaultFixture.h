#pragma once

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "standin/vault/Command.h"
#include "standin/vault/Objects.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

/// An empty stand-in vault in a temporary folder, with one task. The configuration and the instance are two views of
/// that one task. The test fails when any of the vault's objects outlives it.
class VaultFixture : public testing::Test
{
protected:
    VaultFixture();
    ~VaultFixture() override;

    /// Checks a file in, as version 1 or as its next version. The path is relative to the root.
    standin::File& moStore(const std::wstring& path, std::string_view content = "content");

    /// Writes a local file that the vault knows nothing of, and returns its full path.
    std::wstring moWriteLocal(const std::wstring& path, std::string_view content = "content");

    /// Checks in the files of the sample vault.
    void mvStoreSampleFiles();

    std::wstring moPath(const std::wstring& relativePath) const { return moVault.moFullPath(relativePath); }
    standin::Selection moSelect(const std::vector<std::wstring>& paths) { return {moVault, paths}; }

    TempFolder moFolder; ///< holds the root, "Vault", and has room for files outside it
    standin::Vault moVault;
    standin::Task moTask;
    ComPtr<IZvrVault5> moVaultObject;
    ComPtr<IZvrTaskConfig> moTaskConfig;
    ComPtr<IZvrTaskInstance> moTaskInstance;
};

/// Compares the type as well as the value. An empty value stands for a variable that is absent.
void gvExpectVariable(const standin::Task& task, const std::wstring& name, const _variant_t& value);

// How GoogleTest shows and compares the vault's records.
bool operator==(const ZvrResultFileItem& left, const ZvrResultFileItem& right);
void PrintTo(const ZvrResultFileItem& item, std::ostream* stream);

namespace standin
{
void PrintTo(const StatusReport& report, std::ostream* stream);
void PrintTo(const Progress& progress, std::ostream* stream);
} // namespace standin
