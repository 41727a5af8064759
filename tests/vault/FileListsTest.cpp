#include "tests/vault/ManagerFixture.h"

#include "platform/win/Text.h"

namespace
{
class FileListsTest : public ManagerFixture
{
protected:
    /// Without the line ends and indentation, which are the XML library's choice.
    std::wstring moStored(const std::wstring& variable) const
    {
        return goJoin(goSplit(goToText(moTask.moGet(variable)), L"\r\n\t"), L"");
    }

    HRESULT mlRead(bool outputs)
    {
        moRead.clear();
        return ZvrManager::mvReadFileLists(moTaskInstance, moRead, outputs);
    }

    standin::File& moPart = moStore(L"Nuts & Bolts.vxtprt");
    std::vector<ZvrManager::File> moRead;
};
} // namespace

TEST_F(FileListsTest, TheSelectionNamesThePrinterOnlyAfterAPrintRun)
{
    moTask.mvSet(L"__printer_prname", L"Plotter");
    mvBeginRun(moSelect({moPart.moPath}), kPrintTask);
    const std::wstring common =
        goFormat(L"<sels><sel><doc_id>%d</doc_id><proj_id>%d</proj_id><path>%s</path><ver>1</ver>", moPart.mlId,
                 moPart.mlFolderId, moPath(L"Nuts &amp; Bolts.vxtprt").c_str());

    ASSERT_EQ(moManager.mlWriteFileLists(moTaskInstance, kUnknownTask, &moSelected), S_OK);
    EXPECT_EQ(moStored(L"__selection_list"), common + L"</sel></sels>");

    moSelected[0]->moConfiguration = L"Blue";
    ASSERT_EQ(moManager.mlWriteFileLists(moTaskInstance, kPrintTask, &moSelected), S_OK);
    EXPECT_EQ(moStored(L"__selection_list"), common + L"<conf>Blue</conf><extra>Plotter</extra></sel></sels>");

    ASSERT_EQ(mlRead(true), S_OK);
    ASSERT_EQ(moRead.size(), 1u);
    EXPECT_EQ(moRead[0].moRecordOnlyPath, L"Plotter");

    moVault.moCalls.mvFail("IZvrTaskInstance::mlSetVariable", E_ACCESSDENIED);
    EXPECT_EQ(moManager.mlWriteFileLists(moTaskInstance, kPrintTask, &moSelected), E_ACCESSDENIED);
}

TEST_F(FileListsTest, OutputsAreListedUnderTheirSourceAndTheLogIsNot)
{
    mvBeginRun(moSelect({moPart.moPath}));
    mvSave(L"a.pdf", L"<All> \u0416");
    mvSave(L"b.pdf", L"");
    ASSERT_EQ(moManager.mlAddFileAndCheckIn(moWriteLocal(L"run.log")), S_OK);

    ASSERT_EQ(moManager.mlWriteFileLists(moTaskInstance, kConvertTask, nullptr), S_OK);
    EXPECT_EQ(mlRead(false), S_FALSE);
    ASSERT_EQ(mlRead(true), S_OK);

    ASSERT_EQ(moRead.size(), 2u);
    EXPECT_EQ(std::tie(moRead[0].mlFileId, moRead[0].mlFolderId, moRead[0].moPath, moRead[0].mlVersion),
              std::tuple(moPart.mlId, moPart.mlFolderId, moPart.moPath, 1));
    EXPECT_EQ(moRead[0].moConfiguration, L"<All> \u0416");
    EXPECT_EQ(moRead[1].moRecordOnlyPath, moPath(L"b.pdf"));
}

TEST_F(FileListsTest, ReadingForgivesOddChildrenButNotMalformedXml)
{
    moTask.mvSet(L"__selection_list",
                 L"<sels><group><sel><ver> 7b</ver><DOC_ID>5</DOC_ID><path>p</path></sel></group></sels>");
    ASSERT_EQ(mlRead(false), S_OK);
    ASSERT_EQ(moRead.size(), 1u);
    EXPECT_EQ(std::tie(moRead[0].mlVersion, moRead[0].mlFileId, moRead[0].moPath), std::tuple(7, 0, L"p"));

    for (const wchar_t* xml : {L"", L"<sels><sel>", L"<sels><sel>text</sel></sels>"})
    {
        moTask.mvSet(L"__selection_list", xml);
        EXPECT_EQ(mlRead(false), E_POINTER) << xml;
    }
}

// The lists are read and written by the task's kind, which a task that never wrote one has as the script kind.
TEST_F(FileListsTest, TheKindOfATaskThatNeverWroteOneIsTheScriptKindAndTheReadSaysSo)
{
    e_taskKind kind = kUnknownTask;
    EXPECT_EQ(ZvrManager::mlGetTaskType(moTaskInstance, kind), S_FALSE);
    EXPECT_EQ(kind, kScriptTask);
    moTask.mvSet(L"__type", L"2");
    EXPECT_EQ(ZvrManager::mlGetTaskType(moTaskInstance, kind), S_OK);
    EXPECT_EQ(kind, kPrintTask);
}
