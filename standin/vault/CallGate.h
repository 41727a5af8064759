#pragma once

#include "platform/win/ScopeGuard.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>

namespace standin
{
/// A call into one of the vault's COM objects.
struct Call
{
    std::string_view moName;    ///< interface and method, as in "IZvrFile::mlCheckOut"
    std::wstring moSubject{};   ///< the path or the variable's name that the call is about, if there is one
    std::wstring moArguments{}; ///< the options that it was given, as in "flags 1", for the calls that take any
};

/// In place of a name: every call.
inline constexpr std::string_view kAnyCall = "";

/// The point that every call passes before it does anything. A call that is made to fail answers the given code, which
/// may also be S_FALSE, and changes nothing. The nth call is counted from 1 and from the moment the rule is made.
class CallGate
{
public:
    /// Fails the calls of that name; with a subject, only those about it. A path may be given by its last components.
    void mvFail(std::string_view name, HRESULT result = E_FAIL, std::wstring_view subject = {});
    void mvFailNth(std::string_view name, long nth, HRESULT result = E_FAIL);
    void mvFailFromNth(std::string_view name, long nth, HRESULT result = E_FAIL);

    /// Runs the action before each call of that name.
    void mvBefore(std::string_view name, std::function<void(const Call&)> action);

    /// Forgets all failures and actions, and the counts.
    void mvReset();

    /// How many calls of that name have arrived, failed ones included.
    long mlCount(std::string_view name = kAnyCall) const;

    /// The time that the vault has spent on all calls so far.
    std::chrono::nanoseconds moTimeInCalls() const { return moTime; }

    /// Counts its own lifetime as time spent on a call. A call from within another is not counted twice.
    [[nodiscard]] auto moTimeCall()
    {
        return ScopeGuard([this, before = moTime, start = std::chrono::steady_clock::now()] {
            moTime = before + (std::chrono::steady_clock::now() - start);
        });
    }

    /// S_OK lets the call through.
    HRESULT mlPass(const Call& call);

private:
    struct Rule
    {
        std::string moName;
        std::function<HRESULT(const Call&)> moAnswer;
    };

    std::list<Rule> moRules;
    std::map<std::string_view, long> moCounts;
    std::chrono::nanoseconds moTime{};
};
} // namespace standin
