#include "standin/vba/Macro.h"

#include "platform/win/Text.h"
#include "standin/vba/Activation.h"
#include "standin/vba/Lexer.h"
#include "standin/vba/ModuleParser.h"

#include <algorithm>

using namespace vba;

namespace
{
MacroResult goRunProcedure(const Program& program, std::wstring_view name)
{
    const auto procedure = std::ranges::find_if(program.moProcedures, [&](const Procedure& candidate) {
        return !candidate.moEntryPoint && gbEqualNoCase(candidate.moName, name);
    });
    if (procedure == program.moProcedures.end())
        return {MacroError::kInvalidProcedureName, L"Sub or Function not defined: " + std::wstring(name)};

    Runtime runtime;
    runtime.mbComparesText = program.mbComparesText;
    runtime.mlArrayBase = program.mlArrayBase;
    for (const Type& type : program.moGlobals)
        runtime.moGlobals.push_back(Place::mzNewVariable(type));
    goCallProcedure(runtime, *procedure, {});
    return {};
}

MacroResult goCompileAndRun(std::wstring_view source, std::wstring_view procedure, const MacroHost& host)
{
    try
    {
        Program program;
        gvCompileModule(source, host, program);
        return goRunProcedure(program, procedure);
    }
    catch (const CompileError& error)
    {
        return {MacroError::kCallFailed, L"Compile error: " + error.moMessage, error.mlLine};
    }
    catch (...)
    {
        const RuntimeError error = goCaughtError();
        return {glMacroError(error.mlNumber),
                goFormat(L"Run-time error %ld: %s", error.mlNumber, error.moDescription.c_str()), error.mlLine};
    }
}
} // namespace

MacroResult goRunMacro(std::wstring_view source, std::wstring_view procedure, const MacroHost& host)
{
    MacroResult result = goCompileAndRun(source, procedure, host);
    result.moLineText = goTrim(goPhysicalLine(source, result.mlLine));
    return result;
}
