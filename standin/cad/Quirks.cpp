#include "standin/cad/Quirks.h"

#include "platform/win/Text.h"
#include "standin/cad/Automation.h"
#include "standin/cad/Journal.h"
#include "standin/cad/MainWindow.h"
#include "standin/machine/Programs.h"

#include <aclapi.h>

#include <algorithm>
#include <cwchar>
#include <tuple>

namespace
{
// clang-format off
constexpr std::wstring_view kMoments[] = {
    L"start", L"listed", L"macro", L"open", L"save", L"print", L"exit", L"FeatureManager", L"GetType",
    L"Advise", L"CloseDocuments", L"Frame", L"GetVersionTexts", L"GetWindowHandle", L"Interactive",
    L"RevisionNumber", L"RunCommand", L"SetUserPreferenceIntegerValue"};
// clang-format on

constexpr std::wstring_view kRefuse = L"refuse";
constexpr size_t kMebibyte = 1 << 20;

Revision reportedRevision;
HRESULT answerCode = S_OK;

void gvGrow(const std::wstring& mebibytes)
{
    // Filled, since only pages that were touched count towards the working set.
    static std::vector<std::string> ballast;
    ballast.emplace_back(std::stoul(mebibytes) * kMebibyte, '#');
}

void gvFail(const std::wstring& code)
{
    gvThrowComError(code.empty() ? E_FAIL : static_cast<HRESULT>(std::stoul(code, nullptr, 16)));
}

void gvSetRevision(const std::wstring& text)
{
    const auto [major, minor] = goSplitOnce(text, L'.');
    reportedRevision = {std::stol(major), std::stol(minor)};
}

void gvSetAnswerCode(const std::wstring& code)
{
    answerCode = static_cast<HRESULT>(std::stoul(code, nullptr, 16));
}

void gvProtectProcess(const std::wstring&)
{
    constexpr DWORD kGranted =
        PROCESS_QUERY_INFORMATION | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE;
    alignas(DWORD) BYTE everyone[SECURITY_MAX_SID_SIZE] = {};
    DWORD size = sizeof(everyone);
    alignas(DWORD) BYTE list[256] = {};
    auto* acl = reinterpret_cast<ACL*>(list);
    const bool made = CreateWellKnownSid(WinWorldSid, nullptr, everyone, &size) &&
                      InitializeAcl(acl, sizeof(list), ACL_REVISION) &&
                      AddAccessAllowedAce(acl, ACL_REVISION, kGranted, everyone);
    gvRequireArgument(made && SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                              nullptr, acl, nullptr) == ERROR_SUCCESS,
                      L"The process could not be protected.");
}

const std::map<std::wstring_view, void (*)(const std::wstring& argument)> kActions = {
    {L"delay", [](const std::wstring& milliseconds) { Sleep(std::stoul(milliseconds)); }},
    {L"hang", [](const std::wstring&) { Sleep(INFINITE); }},
    {L"crash", [](const std::wstring&) { TerminateProcess(GetCurrentProcess(), STATUS_ACCESS_VIOLATION); }},
    {L"grow", gvGrow},
    {L"window", gvShowPrompt},
    {L"fail", gvFail},
    {kRefuse, [](const std::wstring&) {}},
    {L"revision", gvSetRevision},
    {L"answer", gvSetAnswerCode},
    {L"protect", gvProtectProcess},
};

Quirk goParseQuirk(const std::wstring& line)
{
    Quirk quirk;
    std::wstring rest;
    std::tie(quirk.moMoment, rest) = goSplitOnce(goTrim(line), L' ');
    quirk.mbOnce = quirk.moMoment == L"once";
    if (quirk.mbOnce)
        std::tie(quirk.moMoment, rest) = goSplitOnce(rest, L' ');
    std::tie(quirk.moAction, quirk.moArgument) = goSplitOnce(rest, L' ');
    gvRequireArgument(std::ranges::count(kMoments, quirk.moMoment) > 0 && kActions.contains(quirk.moAction),
                      L"This is not a quirk: " + line);
    return quirk;
}

/// False when it has happened before. The note is made first, since the quirk may end the process.
bool gbSpend(const Quirk& quirk)
{
    const Record note = {{L"quirk", goTrim(quirk.moMoment + L" " + quirk.moAction + L" " + quirk.moArgument)}};
    if (std::ranges::count(goReadOwnJournal(L"quirk"), note) > 0)
        return false;
    gvAppendToJournal(L"quirk", note);
    return true;
}
} // namespace

Quirks goParseQuirks(const std::vector<std::wstring>& lines)
{
    Quirks quirks;
    for (const std::wstring& line : lines)
        quirks.push_back(goParseQuirk(line));
    return quirks;
}

bool gbReach(std::wstring_view moment, const Quirks& documentQuirks)
{
    static const Quirks processQuirks = goParseQuirks(goSplit(goGetEnvironment(kCadQuirksVariable), L";"));
    bool refused = false;
    for (const Quirks* quirks : {&processQuirks, &documentQuirks})
        for (const Quirk& quirk : *quirks)
            if (quirk.moMoment == moment && (!quirk.mbOnce || gbSpend(quirk)))
            {
                kActions.at(quirk.moAction)(quirk.moArgument);
                refused = refused || quirk.moAction == kRefuse;
            }
    return !refused;
}

void gvReach(std::wstring_view moment)
{
    if (!gbReach(moment))
        gvThrowComError(E_FAIL);
}

const Revision& goReportedRevision()
{
    return reportedRevision;
}

HRESULT glTakeAnswerCode()
{
    return std::exchange(answerCode, S_OK);
}
