/*
 * Runs a macro in VX from a temporary file, restarting the application between tries. mvRunMacro
 * writes the file, passes its path to moRunWithRestarts and turns a final failure into moLastError
 * and a raised error. Each try is made by moTryMacro under the watchdog, which reports back
 * through zmbProductTypeErrorDetected. Two answers are kept apart throughout: mlStatus says
 * whether the call went through, mbSucceeded whether the macro did its work.
 */
#include "cad/VXManager.h"

#include "cad/MacroFile.h"
#include "cad/Trace.h"
#include "core/task/Translation.h"

namespace
{
constexpr TranslatedText kMacroFailed{12, L"Failed to run Vextor macro."};
constexpr TranslatedText kReason{95, L"Reason:"};

struct Reason
{
    long mlError;
    TranslatedText moText;
};

constexpr Reason kReasons[] = {
    {vxMacroError_InvalidArgument, {96, L"Invalid argument provided in macro."}},
    {vxMacroError_MacrosDisabled, {97, L"Macros are disabled."}},
    {vxMacroError_OutOfMemory, {98, L"Out of memory."}},
    {vxMacroError_InvalidProcedureName, {99, L"Invalid procedure name."}},
    {vxMacroError_InvalidPropertyType, {100, L"Invalid property type."}},
    {vxMacroError_SubOrFunctionExpected, {101, L"Sub or Function expected."}},
    {vxMacroError_InvalidParameterCount, {102, L"Invalid parameter count."}},
    {vxMacroError_InvalidVariableType, {103, L"Invalid variable type."}},
    {vxMacroError_UnhandledException, {104, L"Unhandled exception."}},
    {vxMacroError_Overflow, {105, L"Value overflow."}},
    {vxMacroError_TypeMismatch, {106, L"Type mismatch."}},
    {vxMacroError_ParameterMissing, {107, L"Required parameter missing."}},
    {vxMacroError_CallFailed, {108, L"Call failed."}},
    {vxMacroError_InvalidIndex, {109, L"Invalid index provided."}},
    {vxMacroError_PermissionDenied, {110, L"Permission denied."}},
    {vxMacroError_TooManyOpenFiles, {111, L"Too many open files."}},
    {vxMacroError_FileSaveFailed, {112, L"File save failed."}},
    {vxMacroError_FileOpenFailed, {193, L"File open failed."}},
};

constexpr int kFirstRevisionWithErrorCodes = 17;
constexpr long kMostTries = 3;
constexpr long kRestartsPerLostTry = 3;

// One restart normally cures it, by changing to regression mode.
constexpr int kMostProductTypeRestarts = 2;

std::wstring goDescribeFailure(long error)
{
    std::wstring message = goTranslate(kMacroFailed);
    // The loop does not stop at a match, so a code may stand in the table only once, or two
    // reasons would be added. A code that is not listed leaves the general message alone.
    for (const Reason& reason : kReasons)
        if (reason.mlError == error)
            message += L' ' + goTranslate(kReason) + L' ' + goTranslate(reason.moText);
    return message;
}
} // namespace

void VXManager::mvRunMacro(const std::wstring& macro)
{
    MacroFile file;
    MacroOutcome outcome{file.mlWrite(macro)};
    gvTrace(L"Execute macro from location %s", file.moGetPath().c_str());
    // If the file could not be put in place, nothing is run and the failure stays in mlStatus for
    // the end.
    if (SUCCEEDED(outcome.mlStatus))
        outcome = moRunWithRestarts(file.moGetPath());
    // Done before the outcome is judged, so that the text of a failed macro is kept too, and while
    // the file still exists.
    file.mvKeepCopy();

    if (SUCCEEDED(outcome.mlStatus) && outcome.mbSucceeded)
        return;
    moLastError = goDescribeFailure(outcome.mlError);
    // A macro that failed in a call that went through leaves a success code, which is no error to
    // raise, so E_FAIL takes its place.
    gvThrowComError(FAILED(outcome.mlStatus) ? outcome.mlStatus : E_FAIL);
}

VXManager::MacroOutcome VXManager::moRunWithRestarts(const std::wstring& path)
{
    int productTypeRestarts = 0;
    // Every three counted restarts cost a try: a count of 0 to 2 leaves three tries, 3 to 5 two, 6
    // to 8 one, and 9 or more none. Even then the macro runs once, since the tries are tested only
    // after it.
    for (long triesLeft = std::max(kMostTries - mlConsequentRestarts / kRestartsPerLostTry, 0L);; --triesLeft)
    {
        MacroOutcome outcome = moTryMacro(path, triesLeft);
        if (zmbProductTypeErrorDetected)
        {
            outcome.mlStatus = E_FAIL;
            // This error overrides whatever the call returned. Setting 2 gets past the test below,
            // so a restart and one more try follow; after two such restarts, 1 ends the loop with
            // E_FAIL.
            triesLeft = productTypeRestarts++ < kMostProductTypeRestarts ? 2 : 1;
        }

        // A macro that ran and reports a failure would fail in the same way again.
        if (outcome.mlStatus == S_OK || triesLeft <= 1)
        {
            // Cleared when the tries run out as well, so that the next macro does not pay for
            // these restarts.
            mlConsequentRestarts = 0;
            return outcome;
        }

        // The restart's own result replaces the failed one. If it fails too, there is no
        // application to try again with, and the count is not cleared.
        outcome.mlStatus = mlRestart(outcome.mlStatus);
        if (FAILED(outcome.mlStatus))
            return outcome;
    }
}

VXManager::MacroOutcome VXManager::moTryMacro(const std::wstring& path, long triesLeft)
{
    const auto watchdog = moWatchScope();

    const Bstr file(path);
    const Bstr module(L"VXMacro1");
    const Bstr procedure(L"main");
    VARIANT_BOOL done = VARIANT_FALSE;
    MacroOutcome outcome;
    // RunMacro returns no error code, so on earlier revisions mlError keeps its initial value.
    if (moRevision.mlMajor >= kFirstRevisionWithErrorCodes)
        outcome.mlStatus =
            moApplication->RunMacroWithError(file, module, procedure, vxRunMacro_Default, &outcome.mlError, &done);
    else
        outcome.mlStatus = moApplication->RunMacro(file, module, procedure, &done);
    outcome.mbSucceeded = done != VARIANT_FALSE;

    gvTrace(L"Running macro success: %d, result: %ld, iTries: %d", outcome.mbSucceeded, outcome.mlStatus, triesLeft);
    return outcome;
}
