#include "core/util/SettingsLight.h"

#include "tests/support/PrivateRegistry.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace
{
class RegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        bool create = true;
        ASSERT_TRUE(moKey.mlOpenKey(HKEY_CURRENT_USER, L"Sample", KEY_ALL_ACCESS, &create));
    }

    template <class Character>
    void mvStore(DWORD type, std::basic_string_view<Character> data)
    {
        RegSetKeyValueW(moKey.mhGetKey(), nullptr, L"Value", type, data.data(), data.size() * sizeof(Character));
    }

    PrivateRegistry moRegistry;
    Registry moKey;
};
} // namespace

TEST_F(RegistryTest, ReadsOnlyFourByteNumbersInEitherByteOrder)
{
    DWORD number = 0;
    mvStore(REG_DWORD_BIG_ENDIAN, "\0\0\0\5"sv);
    EXPECT_TRUE(moKey.mbGetDword(L"Value", number));
    mvStore(REG_BINARY, "\7\0\0\0"sv);
    EXPECT_FALSE(moKey.mbGetDword(L"Value", number));
    mvStore(REG_DWORD, "\7\0"sv);
    EXPECT_FALSE(moKey.mbGetDword(L"Value", number));
    EXPECT_EQ(number, 5U);

    EXPECT_FALSE(moKey.mbGetDword(L"Missing", number));
    EXPECT_EQ(moKey.mlGetStatus(), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ReadsTextsWholeAndExpanded)
{
    std::wstring text;
    mvStore(REG_SZ, L"no terminator"sv.substr(0, 7));
    EXPECT_TRUE(moKey.mbGetString(L"Value", text));
    EXPECT_EQ(text, L"no term");

    SetEnvironmentVariableW(L"VX_SAMPLE", L"D:");
    mvStore(REG_EXPAND_SZ, L"%VX_SAMPLE%\\Vault\0"sv);
    EXPECT_TRUE(moKey.mbGetString(L"Value", text));
    EXPECT_EQ(text, L"D:\\Vault");
}

TEST_F(RegistryTest, KeepsListsOfTexts)
{
    for (const std::vector<std::wstring>& written : {std::vector{L"120"s, L"45"s}, {L""s}, {}})
    {
        std::vector<std::wstring> read{L"stale"};
        EXPECT_TRUE(moKey.mbSetStringList(L"Value", written));
        EXPECT_TRUE(moKey.mbGetStringList(L"Value", read));
        EXPECT_EQ(read, written);
    }
}

TEST_F(RegistryTest, TheInstallFolderEndsWithOneBackslash)
{
    EXPECT_EQ(SettingsLight().moGetVaultFolder(SettingsLight::kInstallFolder), L"");
    for (const wchar_t* location : {L"C:\\Vault", L"C:\\Vault\\"})
    {
        gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", location);
        EXPECT_EQ(SettingsLight().moGetVaultFolder(SettingsLight::kInstallFolder), L"C:\\Vault\\");
    }
}

TEST_F(RegistryTest, AVaultKeyNeedsTheInstalledProductAndTheValue)
{
    const auto opens = [&](const wchar_t* vault, const wchar_t* value) {
        return SettingsLight().mbOpenVaultKey(vault, moKey, value, false, SettingsLight::kRead);
    };
    gvSetRegistryDword(HKEY_CURRENT_USER, kProductKey + L"\\Vaults\\Main"s, L"DateFmt", 101);
    EXPECT_FALSE(opens(L"Main", L"DateFmt"));

    gvSetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"Location", L"");
    EXPECT_TRUE(opens(L"Main", L"DateFmt"));
    EXPECT_FALSE(opens(L"Main", L"Other"));
    EXPECT_FALSE(opens(L"", nullptr));
}
