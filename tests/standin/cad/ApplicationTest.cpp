#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/machine/Programs.h"
#include "tests/support/UnixFiles.h"
#include "tests/support/cad/CadStandIn.h"

#include <gmock/gmock.h>

#include <thread>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

namespace
{
/// Notes each event as its number, and for one about a file whether the file was there already.
class Listener final : public ComObject<IDispatch>
{
public:
    Listener(REFIID events, std::vector<std::wstring>& heard) : moEvents(events), moHeard(heard) {}

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override
    {
        moHeard.push_back(std::to_wstring(event));
        if (arguments->cArgs == 1)
        {
            const std::wstring path = goToText(arguments->rgvarg[0]);
            moHeard.back() += (gbFileExists(path) ? L" after " : L" before ") + goFileName(path);
        }
        return S_OK;
    }

private:
    IUnknown* moFindInterface(REFIID id) override { return id == moEvents ? this : ComObject::moFindInterface(id); }

    IID moEvents;
    std::vector<std::wstring>& moHeard;
};

class CadApplication : public testing::Test
{
protected:
    void mvListen(IUnknown* source, REFIID events)
    {
        ComPtr<IConnectionPoint> point;
        glCheck(goQuery<IConnectionPointContainer>(source)->FindConnectionPoint(events, &point));
        DWORD cookie = 0;
        glCheck(point->Advise(goCreateObject<Listener>(events, moHeard).get(), &cookie));
    }

    ComPtr<IModelDoc2> moOpen(const std::wstring& path)
    {
        ComPtr<IDocumentSpecification> specification;
        glCheck(moApplication->GetOpenDocSpec(Bstr(path), &specification));
        ComPtr<IModelDoc2> document;
        glCheck(moApplication->OpenDoc7(specification, &document));
        glCheck(specification->get_Error(&mlOpenError));
        return document;
    }

    ComPtr<IModelDoc2> moOpenNew(const std::wstring& name, std::string_view text)
    {
        return moOpen(moFolder.moWrite(name, text));
    }

    static ComPtr<IModelDocExtension> mzoExtension(IModelDoc2* document)
    {
        ComPtr<IModelDocExtension> extension;
        glCheck(document->get_Extension(&extension));
        return extension;
    }

    long mlSave(IModelDoc2* document, const std::wstring& name)
    {
        long errors = 0;
        long warnings = 0;
        VARIANT_BOOL done = VARIANT_FALSE;
        glCheck(mzoExtension(document)->SaveAs(Bstr(moFolder.moPath(name)), vxSaveAsCurrentVersion,
                                               vxSaveAsOptions_Silent, nullptr, &errors, &warnings, &done));
        EXPECT_EQ(done != VARIANT_FALSE, errors == 0);
        return errors;
    }

    /// Runs statements that find the document as `model`, and gives the journal's note of the macro.
    Record moRunMacroOn(const std::wstring& path, const std::wstring& statements)
    {
        const std::wstring text = L"Sub main()\r\nSet app = Application.Vexdesk\r\n"
                                  L"Set model = app.OpenDoc7(app.GetOpenDocSpec(\"" +
                                  path + L"\"))\r\n" + statements + L"\r\nEnd Sub\r\n";
        long error = 0;
        VARIANT_BOOL done = VARIANT_FALSE;
        glCheck(moApplication->RunMacroWithError(Bstr(moFolder.moWrite(L"Macro.vxb", goToBytes(text, CP_ACP))),
                                                 Bstr(L"VXMacro1"), Bstr(L"main"), vxRunMacro_Default, &error, &done));
        EXPECT_EQ(done != VARIANT_FALSE, error == vxMacroError_None);
        return moCad.moJournal(L"macro").back();
    }

    TempFolder moFolder;
    std::vector<std::wstring> moHeard;
    CadStandIn moCad;
    ComPtr<IVexdesk> moApplication = moCad.moStart();
    long mlOpenError = 0;
};
} // namespace

TEST_F(CadApplication, TellsOfEveryFileBeforeItIsWritten)
{
    mvListen(moApplication, DIID_DVexdeskEvents);
    const auto part = moOpenNew(L"A.vxtprt", "Vextor part");
    mvListen(part, DIID_DPartDocEvents);
    ComPtr<IModelView> view;
    glCheck(part->GetFirstModelView(&view));
    mvListen(view, DIID_DModelViewEvents);

    mlSave(part, L"A.stl");
    long status = 0;
    glCheck(mzoExtension(part)->PublishSTEP242File(Bstr(moFolder.moPath(L"A.stp")), &status));
    glCheck(mzoExtension(part)->PrintOut2(_variant_t(), 2, VARIANT_FALSE, Bstr(L"Office Laser"), nullptr));
    glCheck(moApplication->QuitDoc(Bstr(L"A.vxtprt")));

    EXPECT_THAT(moHeard, ElementsAre(L"22", L"12", L"7 before A.stl", L"76 before A.stp", L"10", L"2"));
    EXPECT_THAT(goReadOutput(moFolder.moPath(L"A.stl")),
                IsSupersetOf({Pair(L"configuration", L"Default"), Pair(L"vxSTLQuality", L"1"),
                              Pair(L"tessellation number", L"200")}));
    EXPECT_THAT(moCad.moJournal(L"print"), ElementsAre(Contains(Pair(L"copies", L"2"))));
    EXPECT_EQ(part->GetType(&status), RPC_E_DISCONNECTED);
}

TEST_F(CadApplication, RefusesWhatItCannotOpenSaveOrPrint)
{
    const std::pair<const char*, long> unopenable[] = {
        {"Not a document", vxFileDamaged},
        {"Vextor part\nmisspelt = 1", vxFileDamaged},
        {"Vextor part\n[sheet Sheet1]", vxFileDamaged},
        {"Vextor part\nrevision = 35", vxFutureVersion},
    };
    for (const auto& [text, error] : unopenable)
    {
        EXPECT_FALSE(moOpenNew(L"Bad.vxtprt", text)) << text;
        EXPECT_EQ(mlOpenError, error) << text;
    }

    const auto drawing = moOpenNew(L"D.vxtdrw", "Vextor drawing");
    SetFileAttributesW(moFolder.moWrite(L"Locked.pdf", "old").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(mlSave(drawing, L"D.stl"), vxSaveError_InvalidFileExtension);
    EXPECT_EQ(mlSave(drawing, LR"(Nowhere\D.pdf)"), vxSaveError_MissingFolder);
    EXPECT_EQ(mlSave(drawing, L"Locked.pdf"), vxSaveError_ReadOnly);
    // A link at an output's name, to a file or to nowhere, is not written through.
    const std::wstring outside = moFolder.moWrite(L"Outside.pdf", "outside");
    const SymbolicLinks links(moFolder.moPath(),
                              {{L"Linked.pdf", outside}, {L"Dangling.pdf", moFolder.moPath(L"Gone.pdf")}});
    EXPECT_EQ(mlSave(drawing, L"Linked.pdf"), vxSaveError_WriteFailed);
    EXPECT_EQ(mlSave(drawing, L"Dangling.pdf"), vxSaveError_WriteFailed);
    EXPECT_EQ(goReadFile(outside), "outside");
    EXPECT_FALSE(gbFileExists(moFolder.moPath(L"Gone.pdf")));
    EXPECT_EQ(mlSave(moOpenNew(L"Ole.vxtdrw", "Vextor drawing\nole objects = 1"), L"O.pdf"), vxSaveError_NotSupported);
    EXPECT_EQ(moApplication->SetUserPreferenceToggle(vxDxfVersion, VARIANT_TRUE), E_INVALIDARG);

    glCheck(mzoExtension(drawing)->PrintOut2(_variant_t(), 1, VARIANT_FALSE, Bstr(L"Elsewhere"), nullptr));
    _variant_t messages, ids, types;
    long count = 0;
    glCheck(moApplication->GetErrorMessages(&messages, &ids, &types, &count));
    EXPECT_EQ(count, 1);
    EXPECT_THAT(moCad.moJournal(L"print"), IsEmpty());
}

TEST_F(CadApplication, GivesAMacroOnlyTheMembersOfTheDocumentsKind)
{
    const std::wstring statement =
        L"app.SetUserPreferenceStringListValue vxEmodelSelectionList, model.GetSheetNames()(2)";
    EXPECT_THAT(moRunMacroOn(goBuiltPath(LR"(..\standin\sample-vault\Bracket.vxtdrw)"), statement),
                IsSupersetOf({Pair(L"error", L"0"), Pair(L"vxEmodelSelectionList", L"Sheet3")}));
    EXPECT_THAT(
        moRunMacroOn(goBuiltPath(LR"(..\standin\sample-vault\Bracket.vxtprt)"), statement),
        IsSupersetOf({Pair(L"error", L"12"), Pair(L"line", L"4"),
                      Pair(L"message", L"Run-time error 438: Object doesn't support this property or method")}));
}

TEST_F(CadApplication, ChecksTheEarlyBoundCallsOfAMacroAgainstItsLibraryBeforeItRuns)
{
    const std::wstring part = goBuiltPath(LR"(..\standin\sample-vault\Bracket.vxtprt)");
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"If False Then Application.Vexdesk.OpenDoc8 model", L"Method or data member not found"},
        {L"Dim p As PartDoc: Set p = model: If p Is Nothing Then p.GetSheetNames", L"Method or data member not found"},
        {L"If False Then Application.Vexdesk.QuitDoc", L"Argument not optional"},
    };
    for (const auto& [statement, message] : cases)
    {
        EXPECT_THAT(
            moRunMacroOn(part, statement),
            IsSupersetOf(Record{
                {L"error", L"20"}, {L"line", L"4"}, {L"text", statement}, {L"message", L"Compile error: " + message}}))
            << statement;
    }
    EXPECT_THAT(moCad.moJournal(L"macro"), SizeIs(std::size(cases)));
}

TEST_F(CadApplication, ActsOutAQuirkOnlyOnceAcrossProcesses)
{
    constexpr std::string_view kText = "Vextor part\nquirk = once save crash";
    EXPECT_THROW(mlSave(moOpenNew(L"A.vxtprt", kText), L"A.pdf"), _com_error);
    EXPECT_FALSE(gbFileExists(moFolder.moPath(L"A.pdf")));

    moApplication = moCad.moStart();
    EXPECT_EQ(mlSave(moOpenNew(L"A.vxtprt", kText), L"A.pdf"), 0);
    EXPECT_THAT(moCad.moRunning(), SizeIs(1));
}

TEST_F(CadApplication, WaitsUntilItsWindowIsAnswered)
{
    const std::jthread user([](const std::stop_token& stop) {
        HWND window = nullptr;
        while (!stop.stop_requested() && !(window = FindWindowW(nullptr, L"A question")))
            Sleep(5);
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_TRUE(moOpenNew(L"A.vxtprt", "Vextor part\nquirk = open window A question"));
    EXPECT_THAT(moCad.moJournal(L"window"), ElementsAre(Contains(Pair(L"answer", L"Escape"))));
}

TEST_F(CadApplication, AcceptsTaskWorkOnlyWhenTheLauncherStartedIt)
{
    SetEnvironmentVariableW(L"VXXDesktopLauncherExtraCommandLineArguments", L"/BTessor");
    goStartProgram(goBuiltPath(LR"(programs\launcher\ULVSTART.exe)"),
                   LR"(-run "VXXDesktopLauncher.exe" -object "-Url=a --AppName=\"VXXCVXK_AP\" -MyAppsURL=b -tenant=c )"
                   L"-3DRegistryURL=d");

    VARIANT_BOOL accepts = VARIANT_FALSE;
    glCheck(moCad.moAttach(2)->RunCommand(vxCommand_AcceptsTaskWork, nullptr, &accepts));
    EXPECT_EQ(accepts, VARIANT_TRUE);
    glCheck(moApplication->RunCommand(vxCommand_AcceptsTaskWork, nullptr, &accepts));
    EXPECT_EQ(accepts, VARIANT_FALSE);
}
