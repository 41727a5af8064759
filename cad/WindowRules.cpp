#include "cad/WindowRules.h"

#include "platform/com/ComError.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{
enum e_match
{
    kEquals,
    kBeginsWith,
    kEndsWith,
    kContains
};

enum e_answer
{
    kPressEnter,
    kCancelForApplication,
    kClose,
    kReportProductType
};

struct WindowRule
{
    e_match mlMatch;
    std::wstring_view moText;
    e_answer mlAnswer;
};

constexpr std::wstring_view kApplicationTitle = L"Vextor";

// The first rule that matches applies.
constexpr WindowRule kWindowRules[] = {
    {kBeginsWith, kApplicationTitle, kPressEnter},
    {kContains, L"Vexdesk.exe", kPressEnter},
    {kEquals, L"Morphant", kCancelForApplication},
    {kEquals, L"Microsoft Visual Basic", kPressEnter},
    {kBeginsWith, L"Microsoft Visual Basic [break]", kClose},
    {kEndsWith, L"Vextor Task Scheduler", kReportProductType},
};

bool gbMatches(const WindowRule& rule, std::wstring_view title)
{
    switch (rule.mlMatch)
    {
    case kBeginsWith:
        return title.starts_with(rule.moText);
    case kEndsWith:
        return title.ends_with(rule.moText);
    case kContains:
        return title.find(rule.moText) != std::wstring_view::npos;
    default:
        return title == rule.moText;
    }
}

std::wstring goGetTitle(HWND window)
{
    constexpr int kTitleBuffer = 259;
    wchar_t title[kTitleBuffer] = L"";
    GetWindowTextW(window, title, kTitleBuffer);
    return title;
}

void gvPressKey(HWND window, WPARAM key)
{
    PostMessageW(window, WM_KEYDOWN, key, 0);
    PostMessageW(window, WM_KEYUP, key, 0);
}

void gvAnswer(HWND window, e_answer answer)
{
    if (answer == kPressEnter || answer == kReportProductType)
        gvPressKey(window, VK_RETURN);
    else if (answer == kClose)
        PostMessageW(window, WM_CLOSE, 0, 0);
    else if (goGetTitle(GetParent(window)).starts_with(kApplicationTitle))
        gvPressKey(window, VK_ESCAPE);
}

struct Walk
{
    DWORD mlProcessId;
    bool mbSawProductType = false;

    void mvVisit(HWND window)
    {
        DWORD owner = 0;
        if (!GetWindowThreadProcessId(window, &owner) || owner != mlProcessId)
            return;

        const std::wstring title = goGetTitle(window);
        const auto rule = std::ranges::find_if(kWindowRules, [&](const auto& each) { return gbMatches(each, title); });
        if (rule == std::end(kWindowRules))
            return;
        mbSawProductType |= rule->mlAnswer == kReportProductType;
        gvAnswer(window, rule->mlAnswer);
    }
};

BOOL CALLBACK gbVisitWindow(HWND window, LPARAM walk)
{
    glGuard([&] { reinterpret_cast<Walk*>(walk)->mvVisit(window); });
    return TRUE;
}
} // namespace

bool gbAnswerWindows(DWORD processId)
{
    Walk walk{processId};
    EnumWindows(&gbVisitWindow, reinterpret_cast<LPARAM>(&walk));
    return walk.mbSawProductType;
}
