// Convert tasks one after another on the same folder, each with a vault that starts where the last one ended.

#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "standin/host/Host.h"
#include "standin/vault/LocalFiles.h"
#include "tests/support/cad/CadStandIn.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
using Settings = std::map<std::wstring, _variant_t>;

// Keeps one vault folder through several runs, while the vault object, the host and the add-in are
// made anew for each. What a run inherits can therefore come only from the folder, not from
// objects or settings of the run before.
class RunsOnOneVault : public testing::Test
{
protected:
    RunsOnOneVault()
    {
        for (const std::wstring& sample : standin::goListFolder(goBuiltPath(LR"(programs\sample-vault)")))
            standin::gvWriteLocalFile(goJoinPath(moRoot, goFileName(sample)), goReadFile(sample).value());
    }

    /// Runs a convert task on the part, with the settings as the host program sets them, and gives its status.
    long mlRun(const Settings& settings)
    {
        // The history is kept in the folder, so this new vault knows the versions that earlier
        // runs checked in.
        standin::Vault vault(moRoot, standin::History::KeptInFolder);
        standin::Host host(vault, standin::goCreateRegisteredAddIn(), standin::TaskKind::Convert);
        host.mvSetUp();
        for (const auto& [name, value] : settings)
            host.moConfiguration.moVariables[name] = value;
        standin::Selection selection(vault, {L"Bracket.vxtprt"});
        EXPECT_TRUE(host.mbLaunch(selection));
        // The launch lies between the two loops. Writing the settings again on the instance makes
        // sure that the run finds these values, whatever the launch put under the same names.
        for (const auto& [name, value] : settings)
            host.moInstance.moVariables[name] = value;
        host.moRun(selection);
        return host.moInstance.mlStatus;
    }

    TempFolder moFolder;
    // Built from the folder above, so it must stay declared after it.
    std::wstring moRoot = moFolder.moPath(L"Vault");
    CadStandIn moCad;
};
} // namespace

// The second and third runs name no card data and no reference, yet their versions still have
// both, carried on from the version before. Replacing starts again: the fourth run leaves version
// 1, with an empty card and no references.
TEST_F(RunsOnOneVault, MakeTheNextVersionOfEachOutputWithItsCardAndReferenceOrReplaceIt)
{
    const struct
    {
        Settings moSettings;
        long mlVersion;
        bool mbDescribed; // with the card value and the reference of the first run
    } runs[] = {
        {{{L"FileCardData", goTextVariant(L"Number;100;Number\n")}, {L"RefToSource", _variant_t(true)}}, 1, true},
        {{{L"ReplaceOutput", _variant_t(false)}}, 2, true},
        {{{L"ReplaceOutput", _variant_t(false)}}, 3, true},
        {{{L"ReplaceOutput", _variant_t(true)}}, 1, false},
    };
    for (size_t run = 0; run < std::size(runs); ++run)
    {
        SCOPED_TRACE(run + 1);
        // Each run builds on the outputs of the last, so a failed one ends the test.
        ASSERT_EQ(mlRun(runs[run].moSettings), ZvrStatus_Done);

        // Opened afresh after the run's own vault is gone, so the checks see what was stored in
        // the folder.
        standin::Vault vault(moRoot, standin::History::KeptInFolder);
        standin::File& source = vault.moGetFile(L"Bracket.vxtprt");
        // The runs must add versions to the outputs and never to the source.
        EXPECT_EQ(source.mlCurrentVersion(), 1);
        for (const auto& [configuration, number] :
             {std::pair(L"Default", L"P-1001-00"), std::pair(L"Blue", L"P-1001-01")})
        {
            // The dot of the source's name becomes an underscore, as in
            // "Bracket_vxtprt_Default.pdf".
            standin::File& output = vault.moGetFile(std::wstring(L"Bracket_vxtprt_") + configuration + L".pdf");
            EXPECT_EQ(output.mlCurrentVersion(), runs[run].mlVersion) << configuration;
            EXPECT_FALSE(output.moCheckOut) << configuration;
            const standin::Version& latest = output.moVersion();
            if (runs[run].mbDescribed)
            {
                EXPECT_EQ(goToText(latest.moCardValue(L"Number")), number);
                // The reference still points at version 1 of the source, even from version 3 of
                // the output.
                EXPECT_THAT(latest.moReferences, ElementsAre(standin::Reference{source.mlId, 1, {}, true}));
            }
            else
            {
                EXPECT_THAT(latest.moCard, IsEmpty());
                EXPECT_THAT(latest.moReferences, IsEmpty());
            }
        }
    }
}
