/*
 * Turns a module's source into a Program in two passes over one token stream. The first pass
 * enters declarations and procedure heads in the module's scope and saves a copy of the reader at
 * the start of each body, then skips to the body's end. The second pass hands each saved reader to
 * a BodyParser, by which time the scope knows the module's names and options. The reader, the
 * scope and the DeclarationParser built on them are shared by the parsing methods, so each method
 * must leave the reader just behind what it has read.
 */
#include "standin/vba/ModuleParser.h"

#include "standin/vba/Binding.h"
#include "standin/vba/BodyParser.h"
#include "standin/vba/ConditionalCompilation.h"
#include "standin/vba/DeclaredFunction.h"
#include "standin/vba/Unsupported.h"

namespace vba
{
namespace
{
/// Reads the declarations and the procedures' heads first, so that a body can call what stands below it.
class ModuleParser
{
public:
    ModuleParser(const Tokens& tokens, const Scope& outermost, Program& program)
        : moReader(tokens), moProgram(program), moScope(outermost, program.moGlobals)
    {
    }

    void mvParse()
    {
        moReader.mvSkipEmptyStatements();
        while (moReader.moPeek().mlKind != Token::kEndOfModule)
        {
            mvParseItem();
            moReader.mvEndStatement();
        }

        // This waits until the first pass is over because Option Explicit may stand below other
        // declarations, and it must come before the bodies, which are parsed against this scope.
        moScope.mbDeclaresOnUse = !mbExplicit;
        for (auto& [procedure, body] : moBodies)
            BodyParser(body, moScope, *procedure).mvParse();
    }

private:
    void mvParseItem()
    {
        // An access word is taken before the kind of item is known. If none of Sub, Function,
        // Declare or Const follows, the word itself stands for Dim, so that "Private count As
        // Long" declares a variable.
        const bool hasAccess = moReader.mbTake(L"Private") || moReader.mbTake(L"Public");
        gvRefuseUnsupportedStatement(moReader, true);
        // The keyword is only looked at here, since moParseName takes it to tell a Function from a
        // Sub.
        if (moReader.mbSees(L"Sub") || moReader.mbSees(L"Function"))
            mvParseProcedure();
        else if (!moBodies.empty())
            moReader.mvFail(L"Only comments may appear after End Sub or End Function");
        else if (moReader.mbTake(L"Declare"))
            mvParseDeclare();
        else if (moReader.mbTake(L"Const"))
            moDeclarations.mvParseConstants();
        else if (hasAccess || moReader.mbTake(L"Dim"))
            moDeclarations.mvParseVariables();
        else if (moReader.mbTake(L"Option Explicit"))
            mbExplicit = true;
        else if (moReader.mbTake(L"Option Compare"))
            mvParseCompareOption();
        else if (moReader.mbTake(L"Option Base"))
            mvParseBaseOption();
        else if (moReader.mbTake(L"Option Private Module"))
            return;
        else
            moReader.mvFail(L"Invalid outside procedure");
    }

    void mvParseCompareOption()
    {
        moScope.mbComparesText = moReader.mbTake(L"Text") || moReader.mbTake(L"Database");
        if (!moScope.mbComparesText)
            moReader.mvExpect(L"Binary");
        // The setting goes both to the scope, for the compiler, and to the program, which outlives
        // this parser.
        moProgram.mbComparesText = moScope.mbComparesText;
    }

    void mvParseBaseOption()
    {
        const Value& base = moReader.moPeek().moValue;
        // The literal has to be an Integer, so a 1 of another numeric type is refused too.
        if (base.vt != VT_I2 || (base.iVal != 0 && base.iVal != 1))
            moReader.mvFail(L"Expected: 0 or 1");
        moScope.mlArrayBase = moReader.moTake().moValue.iVal;
        moProgram.mlArrayBase = moScope.mlArrayBase;
    }

    void mvParseProcedure()
    {
        const auto [procedure, name] = moParseName();
        mvParseSignature(*procedure, name);
        // The copied reader stays at the first token after the signature, while moReader goes on
        // to the end of the procedure.
        moBodies.emplace_back(procedure, moReader);
        while (!moReader.mbTake(goEndOf(*procedure)))
        {
            // Without this test a procedure that is never closed would keep the loop going past
            // the last token; mvExpect reports the missing end.
            if (moReader.moTake().mlKind == Token::kEndOfModule)
                moReader.mvExpect(goEndOf(*procedure));
        }
    }

    void mvParseDeclare()
    {
        // A 64-bit host takes no declaration that does not vouch for its pointers.
        moReader.mvExpect(L"PtrSafe");
        const auto [procedure, name] = moParseName();
        moReader.mvExpect(L"Lib");
        const std::wstring library = moReader.moExpectText();
        // Without an Alias the entry point has the procedure's own name. Both texts precede the
        // parameter list, hence the signature is read afterwards.
        procedure->moEntryPoint = {library, moReader.mbTake(L"Alias") ? moReader.moExpectText() : procedure->moName};
        mvParseSignature(*procedure, name);
        if (!gbCanCallDeclared(*procedure))
            moReader.mvFail(L"A declared function can only take ByVal Long and LongPtr");
    }

    /// A Function's name may end in a type-declaration character, which gives the type of its result.
    std::pair<Procedure*, TypedName> moParseName()
    {
        // The scope and moBodies keep this address while more procedures are appended, so
        // moProcedures must be a container that does not move its elements as it grows.
        Procedure& procedure = moProgram.moProcedures.emplace_back();
        const bool isFunction = moReader.mbTake(L"Function");
        // An engaged moResult marks a Function from here on; its type is filled in by
        // mvParseSignature, because an As clause comes after the parameters.
        if (isFunction)
            procedure.moResult.emplace();
        else
            moReader.mvExpect(L"Sub");
        const TypedName name = isFunction ? moReader.moExpectTypedName() : TypedName{moReader.moExpectName()};
        procedure.moName = name.moName;
        moDeclarations.mvDeclare(procedure.moName, &procedure);
        return {&procedure, name};
    }

    void mvParseSignature(Procedure& procedure, const TypedName& name)
    {
        procedure.moParameters = moDeclarations.moParseParameters();
        if (procedure.moResult)
            procedure.moResult = moDeclarations.moParseTypeOf(name);
    }

    TokenReader moReader;
    Program& moProgram;
    Scope moScope;
    // Built from moReader and moScope, so it must stay declared below them: members are
    // initialised in the order of their declaration.
    DeclarationParser moDeclarations{moReader, moScope};
    // Once this is not empty, the part of the module that may hold declarations is over.
    std::vector<std::pair<Procedure*, TokenReader>> moBodies;
    bool mbExplicit = false;
};
} // namespace

void gvCompileModule(std::wstring_view source, const MacroHost& host, Program& program)
{
    const Tokens tokens = goTokenizeActiveLines(goSplitLines(source));
    const Scope outermost = goOutermostScope(host);
    ModuleParser(tokens, outermost, program).mvParse();
    gvCheckEarlyBinding(program, host.moLibrary);
}
} // namespace vba
