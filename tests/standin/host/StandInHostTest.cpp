/*
 * Checks a host that drives an add-in, and the parser of its command line. A puppet add-in records
 * the type of every command it receives and lets the test supply the answer, so the host is judged
 * by that record, by its return values and by the status of its instance. The request tests need
 * no fixture: they run tables of text against the variant type and value expected.
 */
#include "platform/com/ComObject.h"
#include "standin/host/Request.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

using namespace standin;
using testing::ElementsAre;

namespace
{
/// Asks for every command but the details, and leaves the answers to the test.
class PuppetAddIn final : public ComObject<IZvrAddIn5>
{
public:
    STDMETHODIMP mlDescribeAddIn(ZvrAddInInfo*, IZvrHookCallback* hooks) override
    {
        // With 42 left out, opening the details must add nothing to moReceived.
        for (const long type : {40, 41, 43, 44, 45})
            hooks->mlAddHook(type, 0);
        return S_OK;
    }

    STDMETHODIMP mlHandleCommand(ZvrCmd* command, SAFEARRAY**) override
    {
        // The type is recorded before the answer runs, so a command that is refused or whose
        // answer throws is counted too.
        moReceived.push_back(command->mlType);
        return glGuard([&] { moAnswer(*command); });
    }

    std::vector<long> moReceived;
    std::function<void(ZvrCmd&)> moAnswer = [](ZvrCmd&) {};
};

class StandInHost : public VaultFixture
{
protected:
    ObjectPtr<PuppetAddIn> moAddIn = goCreateObject<PuppetAddIn>();
    Host moHost{moVault, moAddIn.get(), TaskKind::Script};
    Selection moNothing;
};
} // namespace

TEST_F(StandInHost, SendsOnlyHookedCommandsAndConfirmsALaunchThatHasAPage)
{
    moHost.mvSetUp();
    EXPECT_TRUE(moHost.mbLaunch(moNothing));
    moHost.moOpenDetails(nullptr);
    EXPECT_THAT(moAddIn->moReceived, ElementsAre(40, 41, 44));

    moAddIn->moAnswer = [&](ZvrCmd& command) {
        // The command owns the reference in moExtra, so the old one is released before a reference
        // to the add-in takes its place. With that page in the command, the second launch sends 45
        // after 44.
        command.moExtra->Release();
        moAddIn.mlCopyTo(&command.moExtra);
    };
    EXPECT_TRUE(moHost.mbLaunch(moNothing));
    EXPECT_THAT(moAddIn->moReceived, ElementsAre(40, 41, 44, 44, 45));
}

TEST_F(StandInHost, TakesNeitherARefusalNorSilenceForSuccess)
{
    moAddIn->moAnswer = [](ZvrCmd& command) { command.mbCancel = VARIANT_TRUE; };
    EXPECT_THROW(moHost.mvSetUp(), _com_error);
    EXPECT_FALSE(moHost.mbLaunch(moNothing));

    // The puppet still only cancels and reports no status of its own, and the host must not read
    // that as done. A status of CancelRequested set before the run ends as Cancelled instead of
    // Failed.
    moHost.moRun(moNothing);
    EXPECT_EQ(moHost.moInstance.mlStatus, ZvrStatus_Failed);
    moHost.moInstance.mlStatus = ZvrStatus_CancelRequested;
    moHost.moRun(moNothing);
    EXPECT_EQ(moHost.moInstance.mlStatus, ZvrStatus_Cancelled);
}

TEST(StandInHostRequest, AValueHasTheTypeThatItLooksLike)
{
    // A number must fill the whole text, so 12x stays text, and so does nan. The last row passes
    // X=a=b, where the name has to end at the first equals sign for X to be found.
    const std::pair<std::wstring, VARTYPE> cases[] = {
        {L"-12", VT_I4},   {L"0.5", VT_R8}, {L"false", VT_BOOL}, {L"1.2.3", VT_BSTR},
        {L"12x", VT_BSTR}, {L"", VT_BSTR},  {L"nan", VT_BSTR},   {L"a=b", VT_BSTR},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(goParseRequest({L"print", L"vault", L"--set", L"X=" + text}).moVariables[L"X"].vt, type) << text;
}

TEST(StandInHostRequest, AValueIsTakenAsTheTypeOfItsVariableOrNotAtAll)
{
    const struct
    {
        const wchar_t* moText;
        VARTYPE mlType;
        // Empty means that the text is refused for that type: 99999999999 is above 2147483647, the
        // largest VT_I4. VT_EMPTY names no type, so 12 gets the one it looks like.
        std::optional<_variant_t> moValue;
    } cases[] = {
        {L"true", VT_BOOL, _variant_t(true)},   {L"false", VT_BOOL, _variant_t(false)},
        {L"flase", VT_BOOL, std::nullopt},      {L"1", VT_BOOL, std::nullopt},
        {L"-12", VT_I4, _variant_t(-12L)},      {L"5.5", VT_I4, std::nullopt},
        {L"99999999999", VT_I4, std::nullopt},  {L"", VT_I4, std::nullopt},
        {L"2", VT_R8, _variant_t(2.0)},         {L"0.5", VT_R4, _variant_t(0.5F)},
        {L"nan", VT_R8, std::nullopt},          {L"1.2.3", VT_R8, std::nullopt},
        {L"12", VT_BSTR, goTextVariant(L"12")}, {L"12", VT_EMPTY, _variant_t(12L)},
    };
    for (const auto& row : cases)
    {
        const std::optional<_variant_t> value = goParseValueAs(row.moText, row.mlType);
        // This has to stop the test on a mismatch, because the comparison below reads both
        // optionals.
        ASSERT_EQ(value.has_value(), row.moValue.has_value()) << row.moText << " as " << row.mlType;
        if (value)
        {
            EXPECT_EQ(std::pair(value->vt, goToText(*value)), std::pair(row.moValue->vt, goToText(*row.moValue)))
                << row.moText << " as " << row.mlType;
        }
    }
}
