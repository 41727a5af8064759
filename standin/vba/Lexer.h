#pragma once

#include "standin/vba/Value.h"

namespace vba
{
/// A line as the language sees it: where it was continued, its text holds a line feed.
struct SourceLine
{
    std::wstring moText;
    int mlNumber;
};

struct Token
{
    enum Kind
    {
        kWord,
        kSymbol,
        kLiteral,
        kEndOfLine,
        kEndOfModule,
    };

    Kind mlKind;
    std::wstring moText = {}; ///< of a word or symbol
    Value moValue = {};       ///< of a literal
    int mlLine = 0;
    bool mbStartsLine = false;
    bool mbAfterBlank = false;
};

using Tokens = std::vector<Token>;

/// CR, LF and either pair of them end a line.
std::vector<SourceLine> goSplitLines(std::wstring_view source);

/// One line as it stands in the source, counted from 1 and without its end; empty when there is no such line.
std::wstring_view goPhysicalLine(std::wstring_view source, int number);

/// The line's tokens, without its comment and with its end.
Tokens goTokenize(const SourceLine& line);

/// Whether the word cannot name a variable, constant, procedure or label.
bool gbIsReserved(std::wstring_view word);

/// A name as a word has it, without the type-declaration character that may end it: "s$" is "s", a String.
struct TypedName
{
    std::wstring moName;
    std::optional<VARTYPE> moKind = {};
};

TypedName goTypedName(const std::wstring& word);
} // namespace vba
