#include "tests/cad/process/SessionFixture.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace
{
class Events : public SessionFixture
{
protected:
    Events() { mvStoreSampleFiles(); }

    /// "~" stands for the vault's root.
    void mvRunInVault(std::wstring statements)
    {
        if (!moSession.moGetApplication())
            glCheck(moSession.mlStart());
        glReplaceAll(statements, L"~", moVault.moRoot());
        ASSERT_EQ(mlRun(statements), S_OK) << moJournal(L"macro", L"message").back();
    }

    /// The path of each record, which a print does not have, with the configurations or sheets that it holds.
    std::vector<std::pair<std::wstring, std::wstring>> moRecorded()
    {
        moTask.mvSet(L"__type", kConvertTask);
        std::vector<ZvrManager::File> files;
        glCheck(moVaultLayer.mlWriteFileLists(moTaskInstance, kConvertTask, nullptr));
        glCheck(ZvrManager::mvReadFileLists(moTaskInstance, files, true));

        std::vector<std::pair<std::wstring, std::wstring>> recorded;
        for (const ZvrManager::File& file : files)
            recorded.emplace_back(moVault.moRelativePath(file.moRecordOnlyPath), file.moConfiguration);
        return recorded;
    }

    std::string moErrorLog() { return goReadFile(moBuilder.moGetErrorLogPath()).value_or(""); }
};

constexpr wchar_t kExportFlatPatterns[] = LR"(
    Dim alignment(11) As Double
    OpenFile "~\Sheet.vxtprt"
    doc.Extension.SelectByID2 "Left", "BODYFEATURE", 0, 0, 0, False, 0, Nothing, 0
    doc.ExportToDWG2 "~\Sheet.DWG files\Sheet.DWG", doc.GetPathName, 31, False, alignment, False, False, 0, Empty
    CloseFile)";
} // namespace

TEST_F(Events, WhatEachKindOfDocumentWritesIsRecordedWithItsNamesAndGetsAVaultFolder)
{
    const std::wstring statements = LR"(
        OpenFile "~\Bracket.vxtprt" : doc.ShowConfiguration "Blue" : SaveAs "~\Out\part.igs"
        doc.Extension.PublishSTEP242File "~\part.stp"
        OpenFile "~\Gearbox.vxtasm" : doc.Extension.PublishSTEP242File "~\assembly.stp" : CloseFile
        OpenFile "~\Bracket.vxtdrw" : SaveAs "~\drawing.dxf" : CloseFile)";
    mvRunInVault(statements);
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(L"Out\\part.igs", L"Blue"), Pair(L"part.stp", L"Blue"),
                                          Pair(L"assembly.stp", L"Default"), Pair(L"drawing.dxf", L"Sheet1")));
    EXPECT_TRUE(moVault.moFindFolder(L"Out"));
    EXPECT_TRUE(gbFileExists(moPath(L"Out\\part.igs")));
    moSession.mlStop();

    moTask.mvSet(L"OutputConfs", 2);
    moTask.mvSet(L"OutputSheets", 2);
    mvBeginRun(kConvertTask);
    mvRunInVault(statements);
    EXPECT_EQ(moRecorded().front().second, L"All configurations");
    EXPECT_EQ(moRecorded().back().second, L"All sheets");
    EXPECT_EQ(moErrorLog(), "");
}

TEST_F(Events, APartsFlatPatternsAreRecordedAsOneFileOrOneEachButNeverOutsideTheFolder)
{
    moStore(L"Sheet.vxtprt", "Vextor part\nflat pattern = Left\nflat pattern = ..\\Up\nflat pattern = Right");
    mvRunInVault(kExportFlatPatterns);
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(LR"(Sheet.DWG files\Sheet.DWG)", L"Default")));

    const std::wstring bystander = moWriteLocal(L"Up - Sheet.DWG");
    moTask.mvSet(L"SheetMetalExportAs", 1);
    mvBeginRun(kConvertTask);
    mvRunInVault(kExportFlatPatterns);
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(LR"(Sheet.DWG files\Left - Sheet.DWG)", L"Default"),
                                          Pair(LR"(Sheet.DWG files\Right - Sheet.DWG)", L"Default")));
    EXPECT_TRUE(gbFileExists(bystander));
    EXPECT_THAT(moErrorLog(), HasSubstr("The flat pattern '..\\Up'"));

    // The choice ends with its task.
    moTask.moVariables.erase(L"SheetMetalExportAs");
    mvBeginRun(kConvertTask);
    mvRunInVault(kExportFlatPatterns);
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(LR"(Sheet.DWG files\Sheet.DWG)", L"Default")));
}

// One session serves many tasks, and a later task may lack the variables of an earlier one, or read none of them.
TEST_F(Events, NoTaskTakesTheRunSettingsOfAConversionBeforeIt)
{
    moStore(L"Sheet.vxtprt", "Vextor part\nflat pattern = Left\nflat pattern = Right");
    for (const e_taskKind kind : {kScriptTask, kPrintTask, kConvertTask})
    {
        moTask.mvSet(L"SheetMetalExportAs", 1);
        moTask.mvSet(L"OutputConfs", 2);
        mvBeginRun(kConvertTask);
        ASSERT_TRUE(moSession.mbIsOneFilePerFlatPattern());

        moTask.moVariables.erase(L"SheetMetalExportAs");
        moTask.moVariables.erase(L"OutputConfs");
        mvBeginRun(kind);
        mvRunInVault(kExportFlatPatterns);
        EXPECT_THAT(moRecorded(), ElementsAre(Pair(LR"(Sheet.DWG files\Sheet.DWG)", L"Default"))) << kind;
    }
}

TEST_F(Events, OnlyAPrintTaskRecordsWhatIsPrinted)
{
    const std::wstring print =
        LR"(OpenFile "~\Bracket.vxtdrw" : doc.Extension.PrintOut2 Empty, 1, False, "Office Laser", "" : CloseFile)";
    mvRunInVault(print);
    EXPECT_THAT(moRecorded(), IsEmpty());

    mvBeginRun(kPrintTask);
    mvRunInVault(print);
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(L"", L"Sheet1")));
}

TEST_F(Events, ADocumentOfAnotherTypeDoesNotCostLaterOnesTheirOutputsAndFailuresAreLogged)
{
    moStore(L"Odd.vxtprt", "Vextor part\nquirk = GetType refuse");
    mvRunInVault(LR"(OpenFile "~\Odd.vxtprt" : OpenFile "~\Bracket.vxtprt" : SaveAs "~\part.igs")");
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(L"part.igs", L"Default")));
    EXPECT_EQ(moErrorLog(), "");

    moTask.mvSet(L"SheetMetalExportAs", 1);
    mvBeginRun(kConvertTask);
    moStore(L"Sheet.vxtprt", "Vextor part\nflat pattern = Left\nquirk = FeatureManager fail");
    mvRunInVault(kExportFlatPatterns);
    EXPECT_THAT(moErrorLog(), HasSubstr("Recording the output file"));
}

TEST_F(Events, AFailedHookingPassWaitsForTheNextEventAndOnlyADocumentThatNeverHadASinkIsAFailure)
{
    moStore(L"Late.vxtprt", "Vextor part\nquirk = once GetType fail");
    mvRunInVault(LR"(OpenFile "~\Late.vxtprt" : SaveAs "~\late.igs" : CloseFile)");
    EXPECT_THAT(moRecorded(), ElementsAre(Pair(L"late.igs", L"Default")));
    moSession.mlStop();
    EXPECT_EQ(moErrorLog(), "");

    // Gone before the next pass, or still there at the stop.
    moStore(L"Mute.vxtprt", "Vextor part\nquirk = GetType fail");
    for (const wchar_t* statements :
         {LR"(OpenFile "~\Mute.vxtprt" : CloseFile : OpenFile "~\Bracket.vxtprt" : CloseFile)",
          LR"(OpenFile "~\Mute.vxtprt")"})
    {
        DeleteFileW(moBuilder.moGetErrorLogPath().c_str());
        mvRunInVault(statements);
        moSession.mlStop();
        EXPECT_THAT(moErrorLog(), HasSubstr("Attaching event handlers")) << statements;
    }
}

// In the multi-threaded apartment, events come on threads of their own: here while another thread of the apartment
// opens a document. A session that lets go of the application waits for the hooking pass under way.
TEST_F(Events, AHookingPassThatFailsWhileTheSessionLetsGoOfTheApplicationIsLogged)
{
    moStore(L"Slow.vxtprt", "Vextor part\nquirk = once GetType delay 5000\nquirk = GetType fail");
    std::thread([&] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        const ScopeGuard uninitialize([] { CoUninitialize(); });
        auto session = std::make_unique<VXManager>(moWaiter);
        session->mvReadSheetConfSettings(moVaultLayer, kScriptTask, moTaskInstance, kCadReleaseYear);
        ASSERT_EQ(session->mlStart(), S_OK);
        const ComPtr<IVexdesk> application = session->moGetApplication();
        std::thread opening([application, path = moPath(L"Slow.vxtprt")] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            const ScopeGuard leave([] { CoUninitialize(); });
            long error = 0;
            ComPtr<IModelDoc2> document;
            application->LoadFile4(Bstr(path), Bstr(L""), nullptr, &error, &document);
        });
        while (moCad.moJournal(L"quirk").empty())
            Sleep(1);
        session.reset();
        opening.join();
        application->Quit();
    }).join();
    EXPECT_THAT(moErrorLog(), HasSubstr("Attaching event handlers"));
    while (!moCad.moRunning().empty())
        Sleep(1);
}

TEST_F(Events, AnOldApplicationInRegressionModeHasItsDrawingItemsRefreshedForAConversion)
{
    moStore(L"Stale.vxtdrw", "Vextor drawing\n[sheet A]\nitem = new | old");
    gvSetRegistryDword(HKEY_CURRENT_USER, kAddInKey, L"ForceRegressionMode", 1);
    const auto shownWith = [&](e_taskKind kind, const std::wstring& updatesItself) {
        mvBeginRun(kind);
        mvRunInVault(L"app.SetUserPreferenceToggle 347, " + updatesItself +
                     LR"( : OpenFile "~\Stale.vxtdrw" : SaveAs "~\stale.pdf" : CloseFile)");
        return goReadOutput(moPath(L"stale.pdf"))[L"items"];
    };

    moCad.mvSetQuirks(L"start revision 21.2");
    EXPECT_EQ(shownWith(kConvertTask, L"False"), L"new");
    EXPECT_EQ(shownWith(kConvertTask, L"True"), L"old");
    EXPECT_EQ(shownWith(kScriptTask, L"False"), L"old");
    moSession.mlStop();

    moCad.mvSetQuirks(L"start revision 21.3");
    EXPECT_EQ(shownWith(kConvertTask, L"False"), L"old");
}
