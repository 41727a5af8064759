#include "tests/vault/ManagerFixture.h"

namespace
{
class FileCardsTest : public ManagerFixture
{
protected:
    void mvMap(const std::wstring& destination, long source, const std::wstring& text = {})
    {
        moVault.mlDefineVariable(destination);
        moLines += destination + L";" + std::to_wstring(source) + L";" + text + L"\n";
        moTask.mvSet(L"FileCardData", moLines);
    }

    void mvConvert(standin::SelectedItem source, const std::wstring& configuration, e_taskKind kind = kConvertTask)
    {
        mvBeginRun(standin::Selection({std::move(source)}), kind, true);
        mvSave(L"out.pdf", configuration);
        ASSERT_EQ(mlCheckIn(), S_OK) << moLog();
    }

    standin::Version& moOutput() { return moVault.moGetFile(L"out.pdf").moVersion(); }
    std::wstring moCardText(const std::wstring& variable) { return goToText(moOutput().moCardValue(variable)); }

    standin::File& moPart = moStore(LR"(Parts\Bracket.vxtprt)");
    standin::SelectedItem moFirstVersion = standin::goSelectItem(moVault, moPart.moPath);
    std::wstring moLines;
};
} // namespace

TEST_F(FileCardsTest, EachSourceDescribesTheVersionThatWasConverted)
{
    moPart.moVersion().moRevision = L"A";
    moPart.moVersion().moWorkflowState = L"Released";
    moStore(moPart.moPath, "newer").moVersion().moRevision = L"B";
    const std::map<long, std::wstring> expected = {
        {1, moPart.moPath}, {2, moPath(L"Parts")}, {3, L"Blue"}, {4, L"A"}, {5, L"1"},
        {6, L"Released"},   {8, L"free; text"},    {9, L"B"},    {42, L""},
    };
    for (const auto& [source, text] : expected)
        mvMap(L"V" + std::to_wstring(source), source, L"free; text");
    mvMap(L"When", 7);

    mvConvert(moFirstVersion, L"Blue");

    for (const auto& [source, text] : expected)
        EXPECT_EQ(moCardText(L"V" + std::to_wstring(source)), text);
    EXPECT_EQ(moOutput().moCardValue(L"V5").vt, VT_I4);
    EXPECT_EQ(moOutput().moCardValue(L"When").vt, VT_DATE);

    moFirstVersion.mlVersion = 0;
    mvConvert(moFirstVersion, L"Blue");
    EXPECT_EQ(moCardText(L"V5"), L"2");
}

TEST_F(FileCardsTest, ACopiedVariableFallsBackToTheWholeFileForNativeSourcesOnly)
{
    standin::File& foreign = moStore(L"Import.step");
    for (standin::File* file : {&moPart, &foreign})
    {
        moVault.mvSetCardValue(*file, L"Number", L"@", goTextVariant(L"whole file"));
        moVault.mvSetCardValue(*file, L"Number", L"", goTextVariant(L"unnamed"));
        moVault.mvSetCardValue(*file, L"Number", L"Blue", 0L);
        moVault.mvSetCardValue(*file, L"Number", L"Blank", goTextVariant(L""));
    }
    mvMap(L"Copy", 100, L"Number");

    const std::tuple<std::wstring, const wchar_t*, const wchar_t*> cases[] = {
        {moPart.moPath, L"Blue", L"0"},
        {moPart.moPath, L"Blank", L"whole file"},
        {moPart.moPath, L"All configurations", L"whole file"},
        {foreign.moPath, L"Blue", L"unnamed"},
    };
    for (const auto& [source, configuration, expected] : cases)
    {
        mvConvert(standin::goSelectItem(moVault, source), configuration);
        EXPECT_EQ(moCardText(L"Copy"), expected) << configuration;
    }
}

TEST_F(FileCardsTest, OnlyAConvertTaskFillsCardsAndRefersToTheSourceWhenAsked)
{
    mvMap(L"Note", 8, L"converted");
    mvConvert(moFirstVersion, L"");
    EXPECT_THAT(moOutput().moReferences, testing::IsEmpty());

    moTask.mvSet(L"RefToSource", true);
    mvConvert(moFirstVersion, L"");
    EXPECT_THAT(moOutput().moReferences, testing::ElementsAre(standin::Reference{moPart.mlId, 1, L"", true}));

    mvConvert(moFirstVersion, L"", kScriptTask);
    EXPECT_THAT(moOutput().moReferences, testing::IsEmpty());
    EXPECT_EQ(moCardText(L"Note"), L"");
}
