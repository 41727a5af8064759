#include "core/task/MacroBuilder.h"

#include "core/task/DateFormat.h"
#include "platform/com/ComError.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

namespace
{
constexpr std::wstring_view kHead = L"' Please look at at ui_MacroFileAuthorized if you modify this macro.\n"
                                    L"' Start Task Customization\n";
constexpr std::wstring_view kTail = L"\n' End Task Customization";

class MacroBuilderTest : public VaultFixture
{
protected:
    void mvPrepare(const std::wstring& text) { moBuilder.mvPrepareRun(moVaultObject, moTaskInstance, text); }

    /// The file's macro without the comments around it.
    std::wstring moBuildFor(const standin::File& file, long version = 1, const std::wstring& cadVersion = L"vx2024")
    {
        moBuilder.mvSetFile(file.moPath, L"6\" flange", file.mlId, file.mlFolderId, version);
        const std::wstring macro = moBuilder.moBuildMacro(cadVersion);
        EXPECT_TRUE(macro.starts_with(kHead) && macro.ends_with(kTail));
        return macro.substr(kHead.size(), macro.size() - kHead.size() - kTail.size());
    }

    std::wstring moBuild(const std::wstring& text)
    {
        mvPrepare(text);
        return moBuildFor(moPart);
    }

    standin::File& moPart = moStore(LR"(Parts\Bracket.vxtprt)");
    MacroBuilder moBuilder;
};
} // namespace

TEST_F(MacroBuilderTest, ReplacesReferencesToTaskVariables)
{
    moTask.mvSet(L"Header", L"12\" pipe\r\nsecond");
    moTask.mvSet(L"FileFormat", 5);
    moTask.mvSet(L"Scale", 1.5);
    moTask.mvSet(L"On", true);
    moTask.moVariables[L"Short"] = static_cast<short>(-3);
    moTask.moVariables[L"Margin"] = 2.5F;
    moTask.moVariables[L"NoDate"] = _variant_t(1e300, VT_DATE);
    moTask.mvSet(L"Bracketed", L"Rev[AB]");
    moTask.mvSet(L"Self", L"x[Self]");
    moTask.mvSet(L"RawSelf", L"x{RawSelf}");
    const long number = moVault.mlDefineVariable(L"Number");
    moTask.moCardValues[number] = goTextVariant(L"N-1");

    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"[Header]", LR"(12"" pipe"+vbLf+"second)"},
        {L"{Header}", LR"(12" pipe"+vbLf+"second)"},
        {L"[fileformat] {FileFormat}", L"Adobe PDF (*.pdf) 5"},
        {L"[Scale] [On] [Short] [Margin] [NoDate] [[On]", L"1.500000 True -3 2.500000 Invalid DateTime True"},
        {L"{##" + std::to_wstring(number) + L"}", L"N-1"},
        {L"a[no variable]b{none}c[]", L"abc"},
        {L"[On] [open {open", L"True [open {open"},
        {L"[Self] [Bracketed] [AB] [Self]", L"x[Self] Rev[AB]  x[Self]"},
        {L"{RawSelf} {RawSelf}", L"x{RawSelf} x{RawSelf}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(moBuild(text), expected);
}

TEST_F(MacroBuilderTest, FillsThePlaceholdersAlsoInsideValues)
{
    moVault.mbRootEndsInBackslash = true;
    moTask.mvSet(L"OutputPath", LR"(<VaultPath>out\<Filename> v<Version>)");

    EXPECT_EQ(moBuild(L"[OutputPath]"), moPath(L"out") + LR"(\<Filename> v1)");
    EXPECT_EQ(moBuild(L"<Filepath>|<Path>|<SelCfgOrSheet>"),
              moPart.moPath + L"|" + moPath(L"Parts") + L"|6\"\" flange");
    EXPECT_EQ(moBuild(L"<TaskInstanceGuid> <Today>"), moTask.moGuid + L" " + goGetTodayText(moVault.moName));

    mvPrepare(L"<Supported_2017VX> <Supported_2018VX>");
    EXPECT_EQ(moBuildFor(moPart, 1, L"vx2016"), L"False False");
    EXPECT_EQ(moBuildFor(moPart, 1, L"vx2017"), L"True False");
    EXPECT_EQ(moBuildFor(moPart, 1, L"vx2018"), L"True True");
}

TEST_F(MacroBuilderTest, EachFileHasItsOwnRevisionsAndOnlyWhenAPatternNeedsThem)
{
    moPart.moVersion().moRevision = L"A";
    moPart.moVersion().moWorkflowState = L"Released";
    moStore(moPart.moPath).moVersion().moRevision = L"B";
    const standin::File& other = moStore(L"Other.vxtprt");
    const std::wstring text = L"<Revision>|<WorkflowState>|<LatestRevision>";

    moTask.mvSet(L"OutputPath", L"<WorkflowState>");
    moTask.mvSet(L"OutputPath2", L"<LatestRevision>");
    EXPECT_EQ(moBuild(text), L"A|Released|B");
    moVault.moCalls.mvFail("IZvrFile::mlGetLatestRevision");
    EXPECT_EQ(moBuildFor(other), L"|In Work|");

    moVault.moCalls.mvReset();
    moTask.moVariables.clear();
    EXPECT_EQ(moBuild(text), L"||");
    EXPECT_EQ(moVault.moCalls.mlCount("IZvrVault5::mlGetFileFromPath"), 0);
}

TEST_F(MacroBuilderTest, TheVariableScriptListsEachCardValueOfEachConfiguration)
{
    moPart.moVersion().moConfigurations = {L"Blue", L""};
    moVault.mvSetCardValue(moPart, L"Size", L"Blue", goTextVariant(L"12\" <Path>"));
    moVault.mvSetCardValue(moPart, L"Size", L"", 7L);
    moTask.mvSet(L"UsedVariables", L"Size,,Unknown");

    EXPECT_EQ(moBuild(L"<VarReplacerScript>"),
              L"varDictionary.Add \"Blue\", CreateObject(\"Scripting.Dictionary\") \n\r"
              L"varDictionary(\"Blue\").Add \"Size\", \"12\"\" <Path>\" \n\r"
              L"varDictionary(\"Blue\").Add \"Unknown\", \"\" \n\r"
              L"varDictionary.Add \"\", CreateObject(\"Scripting.Dictionary\") \n\r"
              L"varDictionary(\"\").Add \"Size\", \"7\" \n\r"
              L"varDictionary(\"\").Add \"Unknown\", \"\" \n\r");

    moVault.moCalls.mvFail("IZvrFile::mlGetConfigurations");
    EXPECT_EQ(moBuild(L"a<VarReplacerScript>b"), L"ab");
}

TEST_F(MacroBuilderTest, AValueCannotCallForTheVariableScript)
{
    moTask.mvSet(L"UsedVariables", L"Size");
    moTask.mvSet(L"Whole", L"<VarReplacerScript>");
    moTask.mvSet(L"Assembled", L"<VarReplacer<Revision>Script>");

    EXPECT_EQ(moBuild(L"[Whole] [Assembled]"), L"<VarReplacerScript> <VarReplacerScript>");
    EXPECT_THAT(moBuild(L"{Whole}"), testing::StartsWith(L"varDictionary.Add"));
}

TEST_F(MacroBuilderTest, RaisesTheHostsFailures)
{
    moTask.mvSet(L"OutputPath", L"<Revision>");
    moTask.mvSet(L"UsedVariables", L"Size");
    for (const char* call :
         {"IZvrVault5::mlGetRootFolderPath", "IZvrVault5::mlGetName", "IZvrVault5::mlGetFileFromPath",
          "IZvrTaskInstance::mlGetInstanceGuid", "IZvrTaskInstance::mlGetVariable", "IZvrTaskInstance::mlGetKeyedValue",
          "IZvrFileCard::mlGetVersionData", "IZvrPos::mlIsAtEnd"})
    {
        moVault.moCalls.mvReset();
        moVault.moCalls.mvFail(call, E_ACCESSDENIED);
        EXPECT_EQ(glGuard([&] { moBuild(L"{A} [B] <VarReplacerScript>"); }), E_ACCESSDENIED) << call;
    }
}
