/*
 * Drives the registered add-in directly, without a host: the tests call its interface with
 * hand-made commands, or its DLL's exports by name, and check the HRESULTs and what was written
 * back. The fixture creates one add-in for each test, and its selection, which stays empty here,
 * serves as the file list. The last test releases that add-in to have the DLL unloaded, then
 * creates it anew.
 */
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "res/VXTaskAddIn.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/Translations.h"
#include "tests/system/server/LoadedAddIn.h"

#include <gmock/gmock.h>

using testing::Pair;

namespace
{
using AddIn = LoadedAddIn;

class Hooks final : public ComObject<IZvrHookCallback>
{
public:
    STDMETHODIMP mlAddHook(long commandType, long data) override
    {
        moAdded.emplace_back(commandType, data);
        return S_OK;
    }

    std::vector<std::pair<long, long>> moAdded;
};

// The address holds only while this DLL stays loaded, so look it up again after an unload.
template <class Function>
Function* goFindExport(const char* name)
{
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"VXTaskAddIn.dll"), name)));
}

// Passing false hands the string over without a copy, and the _bstr_t frees it, so the caller must
// not use the BSTR afterwards.
std::wstring goTake(BSTR text)
{
    return goText(_bstr_t(text, false));
}
} // namespace

TEST_F(AddIn, DescribesItselfAndHooksItsSixCommands)
{
    const auto hooks = goCreateObject<Hooks>();
    ZvrAddInInfo info{};
    EXPECT_EQ(moAddIn->mlDescribeAddIn(nullptr, hooks.get()), E_POINTER);
    EXPECT_EQ(moAddIn->mlDescribeAddIn(&info, nullptr), E_POINTER);
    EXPECT_EQ(info.moName, nullptr);

    ASSERT_EQ(moAddIn->mlDescribeAddIn(&info, hooks.get()), S_OK);
    EXPECT_EQ(goTake(info.moName), L"Vextor Task Add-in");
    EXPECT_EQ(goTake(info.moCompany), L"Vextor");
    EXPECT_EQ(goTake(info.moDescription), L"Add-in used to run custom Vextor macros\r\nVersion 34, SP0, Build 5069");
    // Version 34 with build 5069 gives 34 * 1,000,000 + 5,069 = 34,005,069.
    EXPECT_EQ(info.mlAddInVersion, 34005069);
    EXPECT_EQ(info.mlRequiredMajor, 34);
    EXPECT_EQ(info.mlRequiredMinor, 0);
    EXPECT_THAT(hooks->moAdded,
                testing::ElementsAre(Pair(40, 0), Pair(41, 0), Pair(42, 0), Pair(44, 0), Pair(45, 0), Pair(43, 0)));
}

TEST_F(AddIn, RefusesAnIncompleteCommandAndPassesOverAnUnknownOne)
{
    standin::Command run(ZvrCmd_TaskRun, moVaultObject, moTaskInstance);
    standin::Command withoutVault(ZvrCmd_TaskRun, nullptr, moTaskInstance);
    standin::Command withOtherObject(ZvrCmd_TaskRun, moTaskInstance, moTaskInstance);
    EXPECT_EQ(moAddIn->mlHandleCommand(nullptr, moFiles.moInOut()), E_POINTER);
    EXPECT_EQ(moAddIn->mlHandleCommand(&run, nullptr), E_POINTER);
    EXPECT_EQ(moAddIn->mlHandleCommand(&withoutVault, moFiles.moInOut()), E_POINTER);
    EXPECT_EQ(moAddIn->mlHandleCommand(&withOtherObject, moFiles.moInOut()), E_NOINTERFACE);

    // 39 and 46 lie just outside the hooked commands 40 to 45. They must succeed and leave the
    // command's text, extra data and cancel flag as they were.
    for (const long type : {39, 46})
    {
        standin::Command command(type, moVaultObject, moTaskInstance, nullptr, L"OK");
        const ZvrCmd before = command;
        EXPECT_EQ(moAddIn->mlHandleCommand(&command, moFiles.moInOut()), S_OK);
        EXPECT_EQ(std::tie(command.moText, command.moExtra, command.mbCancel),
                  std::tie(before.moText, before.moExtra, before.mbCancel));
    }
    // Holds for the refused commands above as well, as the count covers the whole test.
    EXPECT_EQ(moVault.moCalls.mlCount(), 0);
}

TEST_F(AddIn, TakesARunToItsFinalStatusInTheHostsLanguage)
{
    const PrivateRegistry registry;
    const ScopedTranslations german("VXTaskAddIn|TS|143|Keine Datei gewaehlt.");
    moTask.mvSet(L"__script", L"Sub main()\r\nEnd Sub");
    standin::Command run(ZvrCmd_TaskRun, moVaultObject, moTaskInstance);

    // No file is selected, so the run ends with S_FALSE rather than an error code, and the report
    // carries the translated text.
    EXPECT_EQ(moAddIn->mlHandleCommand(&run, moFiles.moInOut()), S_FALSE);
    EXPECT_EQ(run.mbCancel, VARIANT_TRUE);
    EXPECT_THAT(moTask.moReports,
                testing::ElementsAre(standin::StatusReport{ZvrStatus_Failed, S_FALSE, L"Keine Datei gewaehlt."}));
}

TEST_F(AddIn, IsADualObjectThatItsOwnTypeLibraryDescribes)
{
    EXPECT_TRUE(goTryQuery<IVXTaskAddIn>(moAddIn));
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(goQuery<IDispatch>(moAddIn)->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), S_OK);
    Bstr name;
    info->GetDocumentation(MEMBERID_NIL, name.moOut(), nullptr, nullptr, nullptr);
    EXPECT_EQ(name.moText(), L"IVXTaskAddIn");
}

TEST_F(AddIn, ServesNoOtherClass)
{
    // Starts as a non-null pointer so that the last check shows that the call cleared it.
    void* answer = this;
    EXPECT_EQ(goFindExport<decltype(DllGetClassObject)>("DllGetClassObject")(CLSID_ZvrLanguage, IID_IUnknown, &answer),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(answer, nullptr);
}

TEST_F(AddIn, CanBeUnloadedOnceItIsReleasedAndThenBeLoadedAgain)
{
    for (int round = 0; round < 2; ++round)
    {
        const auto canUnloadNow = goFindExport<decltype(DllCanUnloadNow)>("DllCanUnloadNow");
        EXPECT_EQ(mlSendWithoutTask(ZvrCmd_TaskRun), E_POINTER);
        EXPECT_EQ(canUnloadNow(), S_FALSE);

        moAddIn = nullptr;
        // With the last reference gone the DLL agrees to unload, and the delay of 0 below makes
        // COM free it at once instead of after its usual wait.
        EXPECT_EQ(canUnloadNow(), S_OK);
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_FALSE(GetModuleHandleW(L"VXTaskAddIn.dll"));

        // An exception handler that the DLL had left behind would be called now.
        EXPECT_THROW(gvThrowComError(E_FAIL), _com_error);
        moAddIn = mzoCreate();
    }
}
