/*
 * Counts calls and lets rules decide whether they go through. The mv methods store each rule as a
 * function from a call to a result, and mlPass asks those whose name fits.
 */
#include "standin/vault/CallGate.h"

#include "platform/win/Text.h"

namespace standin
{
namespace
{
bool gbIsAbout(const Call& call, const std::wstring& subject)
{
    // The added backslash makes the match begin at a whole component: "part.txt" fits
    // "C:\v\part.txt" but not "C:\v\mypart.txt".
    return subject.empty() || goToUpper(L"\\" + call.moSubject).ends_with(goToUpper(L"\\" + subject));
}
} // namespace

void CallGate::mvFail(std::string_view name, HRESULT result, std::wstring_view subject)
{
    moRules.push_back({std::string(name), [result, wanted = std::wstring(subject)](const Call& call) {
                           return gbIsAbout(call, wanted) ? result : S_OK;
                       }});
}

void CallGate::mvFailNth(std::string_view name, long nth, HRESULT result)
{
    // The rule counts down in its own copy of nth. With nth 2, the first call leaves 1, the second
    // reaches 0 and fails, and the third gives -1 and passes.
    moRules.push_back({std::string(name), [=](const Call&) mutable { return --nth == 0 ? result : S_OK; }});
}

void CallGate::mvFailFromNth(std::string_view name, long nth, HRESULT result)
{
    moRules.push_back({std::string(name), [=](const Call&) mutable { return --nth <= 0 ? result : S_OK; }});
}

void CallGate::mvBefore(std::string_view name, std::function<void(const Call&)> action)
{
    moRules.push_back({std::string(name), [action = std::move(action)](const Call& call) {
                           action(call);
                           return S_OK;
                       }});
}

void CallGate::mvReset()
{
    moRules.clear();
    moCounts.clear();
}

long CallGate::mlCount(std::string_view name) const
{
    const auto found = moCounts.find(name);
    return found == moCounts.end() ? 0 : found->second;
}

HRESULT CallGate::mlPass(const Call& call)
{
    ++moCounts[kAnyCall];
    // The map keeps only a view of the name, so its characters must outlive the entry, as those of
    // a string literal do.
    ++moCounts[call.moName];

    // Every rule sees the call, so that each keeps its own count; the first refusal stands.
    HRESULT verdict = S_OK;
    for (const Rule& rule : moRules)
    {
        const HRESULT answer = rule.moName == kAnyCall || rule.moName == call.moName ? rule.moAnswer(call) : S_OK;
        if (verdict == S_OK)
            verdict = answer;
    }
    return verdict;
}
} // namespace standin
