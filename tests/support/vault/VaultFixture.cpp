#include "tests/support/vault/VaultFixture.h"

#include "platform/win/Files.h"
#include "standin/vault/LocalFiles.h"

#include <cstring>

namespace
{
std::wstring goMakeRoot(const TempFolder& folder)
{
    standin::gvCreateLocalFolder(folder.moPath(L"Vault"));
    return folder.moPath(L"Vault");
}
} // namespace

VaultFixture::VaultFixture()
    : moVault(goMakeRoot(moFolder)), moVaultObject(standin::goMakeVaultObject(moVault)),
      moTaskConfig(standin::goMakeTaskConfig(moVault, moTask)),
      moTaskInstance(standin::goMakeTaskInstance(moVault, moTask))
{
}

VaultFixture::~VaultFixture()
{
    // The pages hold the add-in, which holds the vault.
    moTask.moPages.clear();
    moVaultObject = nullptr;
    moTaskConfig = nullptr;
    moTaskInstance = nullptr;
    EXPECT_EQ(standin::glCountLiveObjects(), 0) << "objects of the vault were not released";
}

standin::File& VaultFixture::moStore(const std::wstring& path, std::string_view content)
{
    return moVault.moStoreFile(path, content);
}

std::wstring VaultFixture::moWriteLocal(const std::wstring& path, std::string_view content)
{
    standin::gvWriteLocalFile(moPath(path), content);
    return moPath(path);
}

void VaultFixture::mvStoreSampleFiles()
{
    for (const std::wstring& sample : standin::goListFolder(goBuiltPath(LR"(programs\sample-vault)")))
        moWriteLocal(goFileName(sample), goReadFile(sample).value());
    moVault.mvCheckInLocalFiles();
}

void gvExpectVariable(const standin::Task& task, const std::wstring& name, const _variant_t& value)
{
    const _variant_t actual = task.moGet(name);
    EXPECT_EQ(std::pair(actual.vt, goToText(actual)), std::pair(value.vt, goToText(value))) << name;
}

bool operator==(const ZvrResultFileItem& left, const ZvrResultFileItem& right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

void PrintTo(const ZvrResultFileItem& item, std::ostream* stream)
{
    *stream << testing::PrintToString(std::tuple(item.mlFileId, item.mlKind, item.mlFolderId, item.mlVersion));
}

void standin::PrintTo(const StatusReport& report, std::ostream* stream)
{
    *stream << testing::PrintToString(std::tuple(report.mlStatus, report.mlResult, report.moMessage));
}

void standin::PrintTo(const Progress& progress, std::ostream* stream)
{
    *stream << testing::PrintToString(std::tuple(progress.mlPosition, progress.mlRange, progress.moText));
}
