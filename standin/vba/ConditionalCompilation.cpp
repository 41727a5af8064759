#include "standin/vba/ConditionalCompilation.h"

#include "platform/win/Text.h"
#include "standin/vba/Errors.h"
#include "standin/vba/ExpressionParser.h"

#include <algorithm>

namespace vba
{
namespace
{
/// These are 1 rather than True, so `#If Not VBA7` holds as well.
constexpr const wchar_t* kDefinedConstants[] = {L"VBA6", L"VBA7", L"Win32", L"Win64"};

/// The names that a directive can use; any other name in it is Empty.
Scope goDirectiveScope(const Tokens& directive)
{
    Scope scope;
    scope.mbAdd(L"True", goLiteral(true));
    scope.mbAdd(L"False", goLiteral(false));
    for (const wchar_t* name : kDefinedConstants)
        scope.mbAdd(name, goLiteral(short(1)));
    for (const Token& token : directive)
    {
        if (token.mlKind == Token::kWord && !gbIsReserved(token.moText))
            scope.mbAdd(token.moText, goLiteral({}));
    }
    return scope;
}

/// The `#If` blocks that are open.
class Branches
{
public:
    bool mbAreClosed() const { return moOpen.empty(); }
    bool mbAreActive() const { return std::ranges::all_of(moOpen, &Block::mbActive); }

    void mvFollow(const Tokens& directive)
    {
        TokenReader reader(directive);
        if (reader.mbTake(L"# If"))
        {
            moOpen.emplace_back();
            mvEnter(mzReadCondition(reader, directive));
        }
        else if (moOpen.empty())
            reader.mvFail(L"Expected: #If");
        else if (reader.mbTake(L"# End If"))
            moOpen.pop_back();
        else if (moOpen.back().mbPastElse)
            reader.mvFail(L"Expected: #End If");
        else if (reader.mbTake(L"# ElseIf"))
            mvEnter(mzReadCondition(reader, directive));
        else
        {
            reader.mvExpect(L"# Else");
            mvEnter(true);
            moOpen.back().mbPastElse = true;
        }
        if (!reader.mbAtEndOfLine())
            reader.mvFail(L"Expected: end of line");
    }

private:
    struct Block
    {
        bool mbActive = false;
        bool mbDecided = false;
        bool mbPastElse = false;
    };

    static bool mzReadCondition(TokenReader& reader, const Tokens& directive)
    {
        Scope scope = goDirectiveScope(directive);
        const Value condition = ExpressionParser(reader, scope).moParseConstant(VT_BOOL);
        reader.mvExpect(L"Then");
        return gbIsTrue(condition);
    }

    void mvEnter(bool condition)
    {
        Block& block = moOpen.back();
        block.mbActive = condition && !block.mbDecided;
        block.mbDecided = block.mbDecided || condition;
    }

    std::vector<Block> moOpen;
};
} // namespace

Tokens goTokenizeActiveLines(const std::vector<SourceLine>& lines)
{
    Branches branches;
    Tokens tokens;
    for (const SourceLine& line : lines)
    {
        if (goTrim(line.moText).starts_with(L'#'))
            branches.mvFollow(goTokenize(line));
        else if (branches.mbAreActive())
            std::ranges::move(goTokenize(line), std::back_inserter(tokens));
    }

    const int lastLine = lines.empty() ? 0 : lines.back().mlNumber;
    if (!branches.mbAreClosed())
        throw CompileError{L"Expected: #End If", lastLine};
    tokens.push_back({.mlKind = Token::kEndOfModule, .mlLine = lastLine});
    return tokens;
}
} // namespace vba
