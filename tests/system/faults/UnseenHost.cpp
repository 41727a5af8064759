#include "tests/system/faults/UnseenHost.h"

#include "platform/win/Module.h"
#include "platform/win/Text.h"

#include <uxtheme.h>

#include <set>

using namespace standin;

namespace
{
constexpr long kPdfFormat = 5;

bool gbGoesOn(const Reply& reply)
{
    return SUCCEEDED(reply.mlResult) && !reply.mbCancel;
}

void gvLeaveDefaults(Task& task, TaskKind kind)
{
    for (auto& [name, value] : task.moVariables)
    {
        if (value.vt == VT_BOOL)
            value = !gbToBool(value);
    }
    task.mvSet(L"__menucmd_display", true);
    task.moMenuCommands = {{.moMenuText = L"Publish", .moStatusText = L"Publishes the files"}};
    task.mvSet(L"ErrorLogPath", LR"(\Errors)");

    switch (kind)
    {
    case TaskKind::Convert:
        task.mvSet(L"FileFormat", kPdfFormat);
        task.mvSet(L"FileCardData", L"Number;100;Number\n");
        task.mvSet(L"OutputPath", LR"(<Path>\%Number% <Filename> <Configuration>)");
        task.mvSet(L"PromptOutput", true);
        break;
    case TaskKind::Print:
        task.mvSet(L"__printer_prname", L"Office Laser");
        task.mvSet(L"__printer_margintop", 12.5);
        task.mvSet(L"__printer_footerright", L"Draft");
        task.mvSet(L"__printer_showprintdlg", true);
        break;
    case TaskKind::Script:
        task.mvSet(L"__script", L"Sub main()\r\nEnd Sub");
        break;
    }
}
} // namespace

std::string goNameKind(TaskKind kind)
{
    return goToBytes(goTaskName(kind), CP_UTF8);
}

PrivateDesktop::PrivateDesktop()
    : mhShared(GetThreadDesktop(GetCurrentThreadId())),
      moDesktop(CreateDesktopW((L"Unseen" + std::to_wstring(GetCurrentProcessId())).c_str(), nullptr, nullptr, 0,
                               GENERIC_ALL, nullptr))
{
    // A thread cannot move while it has windows, and COM keeps one for it.
    OleUninitialize();
    EXPECT_TRUE(SetThreadDesktop(moDesktop.get()));
    glCheck(OleInitialize(nullptr));
    // Nobody sees the controls here, and plain ones are made faster.
    SetThemeAppProperties(0);
}

PrivateDesktop::~PrivateDesktop()
{
    SetThreadDesktop(mhShared);
}

UnseenHost::UnseenHost(TaskKind kind) : mlKind(kind)
{
    mvStoreSampleFiles();
    moParent.mvCreateWindow(WC_DIALOG, WS_POPUP, {}, nullptr);

    moHost.emplace(moVault, goCreateRegisteredAddIn(), kind);
    moHost->moConfiguration.mvSet(L"__type", static_cast<long>(kind));
    EXPECT_TRUE(mbOpenSetup() && mbConfirmSetup());
    gvLeaveDefaults(moHost->moConfiguration, kind);
    // The pages bring the new values into their own form.
    EXPECT_TRUE(mbOpenSetup() && mbConfirmSetup());
    moStored = moHost->moConfiguration;

    // The fixture's own objects would count as left behind.
    moVaultObject = nullptr;
    moTaskConfig = nullptr;
    moTaskInstance = nullptr;
    mvRenewAddIn();
}

void UnseenHost::mvRenewAddIn()
{
    mvReleaseAddIn();
    moHost.emplace(moVault, goCreateRegisteredAddIn(), mlKind);
    moHost->moConfiguration = moStored;
}

void UnseenHost::mvReleaseAddIn()
{
    moHost.reset();
    EXPECT_FALSE(GetWindow(moParent.mhHandle(), GW_CHILD));
    EXPECT_EQ(glCountLiveObjects(), 0);
    EXPECT_EQ(goFindExport<decltype(DllCanUnloadNow)>(GetModuleHandleW(L"VXTaskAddIn.dll"), "DllCanUnloadNow")(), S_OK);
}

bool UnseenHost::mbOpenSetup(bool attended)
{
    moOpeningMessages.clear();
    const auto attendant = attended ? moAttendOpening() : nullptr;
    return gbGoesOn(moHost->moOpenSetup(moParent.mhHandle()));
}

bool UnseenHost::mbConfirmSetup()
{
    moMessages.clear();
    const Attendant attendant([this](const std::wstring& text) { moMessages.push_back(text); });
    const Reply reply = moHost->moPressSetupButton(kOkButton);
    mbSetupRefused = reply.mbCancel != VARIANT_FALSE;
    moRefusingTitle = mbSetupRefused ? reply.moText : std::wstring();
    return gbGoesOn(reply);
}

// It watches every message, which slows the making of pages, so it comes only where a box may be shown.
std::unique_ptr<Attendant> UnseenHost::moAttendOpening()
{
    return std::make_unique<Attendant>([this](const std::wstring& text) { moOpeningMessages.push_back(text); });
}

bool UnseenHost::mbOpenLaunch(const std::vector<std::wstring>& paths)
{
    moOpeningMessages.clear();
    const auto attendant = mlKind != TaskKind::Script ? moAttendOpening() : nullptr;
    Selection selection = moSelect(paths);
    const Reply reply = moHost->moOpenLaunch(moParent.mhHandle(), selection);
    mbHasLaunchPage = reply.mhPage != nullptr;
    return gbGoesOn(reply);
}

// Without a page, the host shows no dialog.
bool UnseenHost::mbConfirmLaunch()
{
    moMessages.clear();
    if (!mbHasLaunchPage)
        return true;
    const Attendant attendant([this](const std::wstring& text) { moMessages.push_back(text); });
    return gbGoesOn(moHost->moPressLaunchButton(kOkButton));
}

bool UnseenHost::mbOpenDetails()
{
    const Reply reply = moHost->moOpenDetails(moParent.mhHandle());
    EXPECT_EQ(gbGoesOn(reply), IsWindow(reply.mhPage) != FALSE);
    return gbGoesOn(reply);
}

std::vector<std::wstring> goDifferences(const Task& left, const Task& right)
{
    std::set<std::wstring> names;
    for (const Task* task : {&left, &right})
    {
        for (const auto& [name, value] : task->moVariables)
        {
            if (left.moGet(name) != right.moGet(name))
                names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}
