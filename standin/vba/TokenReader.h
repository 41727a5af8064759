#pragma once

#include "standin/vba/Lexer.h"

namespace vba
{
/// A position in a list of tokens. A phrase is one or more words or symbols with a blank between them: "End If".
class TokenReader
{
public:
    explicit TokenReader(const Tokens& tokens) : moTokens(tokens) {}

    const Token& moPeek(size_t ahead = 0) const;
    const Token& moTake();
    int mlLine() const { return moPeek().mlLine; }

    bool mbSees(std::wstring_view phrase, size_t ahead = 0) const;
    bool mbTake(std::wstring_view phrase);
    void mvExpect(std::wstring_view phrase);

    /// Any word, as after a dot.
    std::wstring moExpectWord();
    /// A word that a macro may give to something of its own.
    std::wstring moExpectName();
    /// Such a word, which may end in a type-declaration character.
    TypedName moExpectTypedName();
    std::wstring moExpectText();

    bool mbAtEndOfLine() const;
    bool mbAtEndOfStatement() const;
    /// Passes the end of a statement, which must be there, and any empty statements after it.
    void mvEndStatement();
    void mvSkipEmptyStatements();

    /// How far ahead the token after the ")" lies that closes the "(" at `ahead`.
    size_t mlSkipParentheses(size_t ahead) const;

    [[noreturn]] void mvFail(const std::wstring& message) const;

private:
    /// The number of tokens in the phrase when it lies at `ahead`, else 0.
    size_t mlMatch(std::wstring_view phrase, size_t ahead) const;

    const Tokens& moTokens;
    size_t mlPosition = 0;
};
} // namespace vba
