#include "standin/vba/TokenReader.h"

#include "platform/win/Text.h"
#include "standin/vba/Errors.h"

#include <algorithm>

namespace vba
{
const Token& TokenReader::moPeek(size_t ahead) const
{
    return moTokens[std::min(mlPosition + ahead, moTokens.size() - 1)];
}

const Token& TokenReader::moTake()
{
    const Token& token = moPeek();
    ++mlPosition;
    return token;
}

size_t TokenReader::mlMatch(std::wstring_view phrase, size_t ahead) const
{
    size_t count = 0;
    while (!phrase.empty())
    {
        const std::wstring_view word = phrase.substr(0, phrase.find(L' '));
        if (!gbEqualNoCase(moPeek(ahead + count++).moText, word))
            return 0;
        phrase.remove_prefix(std::min(phrase.size(), word.size() + 1));
    }
    return count;
}

bool TokenReader::mbSees(std::wstring_view phrase, size_t ahead) const
{
    return mlMatch(phrase, ahead) > 0;
}

bool TokenReader::mbTake(std::wstring_view phrase)
{
    const size_t count = mlMatch(phrase, 0);
    mlPosition += count;
    return count > 0;
}

void TokenReader::mvExpect(std::wstring_view phrase)
{
    if (!mbTake(phrase))
        mvFail(L"Expected: " + std::wstring(phrase));
}

std::wstring TokenReader::moExpectWord()
{
    if (moPeek().mlKind != Token::kWord)
        mvFail(L"Expected: identifier");
    return moTake().moText;
}

std::wstring TokenReader::moExpectName()
{
    if (goTypedName(moPeek().moText).moKind)
        mvFail(L"Expected: identifier, not " + moPeek().moText);
    return moExpectTypedName().moName;
}

TypedName TokenReader::moExpectTypedName()
{
    TypedName name = goTypedName(moPeek().moText);
    if (gbIsReserved(name.moName))
        mvFail(L"Expected: identifier, not " + moPeek().moText);
    moExpectWord();
    return name;
}

std::wstring TokenReader::moExpectText()
{
    if (moPeek().moValue.vt != VT_BSTR)
        mvFail(L"Expected: string constant");
    return goAsText(moTake().moValue);
}

bool TokenReader::mbAtEndOfLine() const
{
    return moPeek().mlKind == Token::kEndOfLine || moPeek().mlKind == Token::kEndOfModule;
}

bool TokenReader::mbAtEndOfStatement() const
{
    return mbAtEndOfLine() || mbSees(L":") || mbSees(L"Else");
}

void TokenReader::mvEndStatement()
{
    if (!mbAtEndOfLine() && !mbSees(L":"))
        mvFail(L"Expected: end of statement");
    mvSkipEmptyStatements();
}

void TokenReader::mvSkipEmptyStatements()
{
    while (moPeek().mlKind == Token::kEndOfLine || mbSees(L":"))
        moTake();
}

size_t TokenReader::mlSkipParentheses(size_t ahead) const
{
    int depth = 0;
    do
    {
        if (moPeek(ahead).mlKind == Token::kEndOfLine)
            mvFail(L"Expected: )");
        depth += int(mbSees(L"(", ahead)) - int(mbSees(L")", ahead));
        ++ahead;
    } while (depth > 0);
    return ahead;
}

void TokenReader::mvFail(const std::wstring& message) const
{
    throw CompileError{message, mlLine()};
}
} // namespace vba
