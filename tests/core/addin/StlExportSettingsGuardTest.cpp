/*
 * Checks what the guard does to the STL values in the registry while it exists, and what it leaves
 * there when it is gone. The values are read as a pair of number and angle in which a missing one
 * is empty, so one comparison covers both.
 */
#include "core/addin/StlExportSettingsGuard.h"

#include "tests/support/PrivateRegistry.h"
#include "tests/support/vault/VaultFixture.h"

namespace
{
constexpr wchar_t kNumber[] = L"STL Tessellation Number";
constexpr wchar_t kAngle[] = L"STL Tessellation Angle Tolerance";
constexpr wchar_t kKey2024[] = LR"(SOFTWARE\Vextor\Vextor 2024\Export Settings)";
constexpr wchar_t kKey2026[] = LR"(SOFTWARE\Vextor\Vextor 2026\Export Settings)";

using Settings = std::pair<std::optional<DWORD>, std::optional<std::wstring>>;
const Settings kUsersOwn = {200, L"0.5"};

Settings goReadSettings(const wchar_t* key = kKey2024)
{
    return {goGetRegistryDword(HKEY_CURRENT_USER, key, kNumber), goGetRegistryText(HKEY_CURRENT_USER, key, kAngle)};
}

class StlGuard : public VaultFixture
{
protected:
    StlGuard()
    {
        gvSetRegistryDword(HKEY_CURRENT_USER, kKey2024, kNumber, *kUsersOwn.first);
        gvSetRegistryText(HKEY_CURRENT_USER, kKey2024, kAngle, *kUsersOwn.second);
        moTask.mvSet(L"__vx_version", 2024);
        moTask.mvSet(L"StlQuality", 3);
        moTask.mvSet(L"StlCustomDeviation", 50.05);
        moTask.mvSet(L"StlCustomAngle", 10.0);
    }

    Settings moReadWhileGuarded(const wchar_t* key = kKey2024)
    {
        // The pair is read before the guard is destroyed at the end of the block, so it shows the
        // values in force, while a read after the call shows those left behind.
        const StlExportSettingsGuard guard(moTaskInstance);
        return goReadSettings(key);
    }

    PrivateRegistry moRegistry;
};
} // namespace

TEST_F(StlGuard, OnlyTheCustomQualitysOwnValuesAreWrittenAndTheUsersComeBack)
{
    // The angle of 10 degrees is written as text in radians: 10 * pi / 180 = 0.17453293.
    EXPECT_EQ(moReadWhileGuarded(), Settings(525, L"0.17453293"));
    EXPECT_EQ(goReadSettings(), kUsersOwn);

    // Without a deviation the number stays at the user's 200, while the angle is still written.
    moTask.moVariables.erase(L"StlCustomDeviation");
    EXPECT_EQ(moReadWhileGuarded(), Settings(200, L"0.17453293"));

    moTask.mvSet(L"StlQuality", 2);
    EXPECT_EQ(moReadWhileGuarded(), kUsersOwn);
}

TEST_F(StlGuard, AMissingKeyIsNotCreatedAndANumberThatWasMissingIsRemoved)
{
    moTask.mvSet(L"__vx_version", 0);
    EXPECT_EQ(moReadWhileGuarded(kKey2026), Settings());

    gvSetRegistryDword(HKEY_CURRENT_USER, kKey2026, L"Other", 0);
    EXPECT_EQ(moReadWhileGuarded(kKey2026).first, 525);
    // The number that was absent is removed again, but the angle stays behind as an empty text.
    EXPECT_EQ(goReadSettings(kKey2026), Settings(std::nullopt, L""));
}

TEST_F(StlGuard, AnAngleThatCannotBeReadLeavesTheNumberAsItWas)
{
    moVault.moCalls.mvFail("IZvrTaskInstance::mlGetVariable", E_ACCESSDENIED, L"StlCustomAngle");
    EXPECT_EQ(glGuard([&] { moReadWhileGuarded(); }), E_ACCESSDENIED);
    EXPECT_EQ(goReadSettings(), kUsersOwn);
}
