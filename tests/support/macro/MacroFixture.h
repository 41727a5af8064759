#pragma once

#include "core/task/TaskValues.h"
#include "tests/support/cad/CadStandIn.h"
#include "tests/support/vault/VaultFixture.h"

#include <gmock/gmock.h>

/// A task variable, with the VARIANT type of its C++ type.
struct Variable
{
    Variable(const wchar_t* name, int number) : moName(name), moValue(long{number}) {}
    Variable(const wchar_t* name, bool flag) : moName(name), moValue(flag) {}
    Variable(const wchar_t* name, double number) : moName(name), moValue(number) {}
    Variable(const wchar_t* name, const wchar_t* text) : moName(name), moValue(goTextVariant(text)) {}
    Variable(const wchar_t* name, const std::wstring& text) : Variable(name, text.c_str()) {}
    Variable(const std::pair<const std::wstring, _variant_t>& stored) : moName(stored.first), moValue(stored.second) {}

    std::wstring moName;
    _variant_t moValue;
};

using Variables = std::vector<Variable>;

/// What one run of a macro left behind. Paths in the vault are given from its root, also inside texts.
struct Outcome
{
    std::map<std::wstring, Record> moOutputs;
    std::vector<Record> moJobs;
    std::wstring moLog; ///< with "\n" for its line ends
    Record moChangedSettings;
    bool mbLeftOpen = false;
};

/// Runs a built-in macro, as the macro builder fills it, in one CAD application over the sample vault.
class MacroFixture : public VaultFixture
{
protected:
    /// The task has only the `standing` variables, and those that a run adds.
    MacroFixture(e_taskKind kind, Variables standing);

    /// The files that the run made are gone again when it returns.
    Outcome moRun(const std::wstring& source, const Variables& variables = {}, const std::wstring& confOrSheet = {});

    /// The same, for a run that must log nothing and close its document.
    Outcome moRunCleanly(const std::wstring& source, const Variables& variables = {},
                         const std::wstring& confOrSheet = {});

    void mvExpectLogInNetworkFolder();

    std::wstring moCadVersion = L"vx2026";

    /// The application that runs the macros. Its settings last from run to run, as a user's do.
    IVexdesk& moGetApplication() const { return *moApplication; }

private:
    void mvRunInCad(const std::wstring& macro);
    std::wstring moFromRoot(std::wstring text) const;

    std::wstring moTemplate;
    Variables moStanding;
    CadStandIn moCad;
    ComPtr<IVexdesk> moApplication;
};

/// Matches a record that has at least these entries.
inline testing::Matcher<Record> goHolds(const Record& entries)
{
    return testing::IsSupersetOf(entries);
}
