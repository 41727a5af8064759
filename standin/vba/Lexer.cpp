#include "standin/vba/Lexer.h"

#include "platform/win/Text.h"
#include "standin/vba/Errors.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace vba
{
namespace
{
constexpr size_t kLongestLine = 1023;
constexpr int kMostContinuations = 24;

constexpr std::wstring_view kDigits = L"0123456789";
/// Literals are written as in the United States, whatever the locale.
const LCID kUnitedStates = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
constexpr std::wstring_view kSymbols[] = {L"<=", L">=", L"<>", L"<", L">", L"=", L"+", L"-", L"*", L"/",
                                          L"\\", L"^",  L"&",  L"(", L")", L",", L".", L":", L";", L"#"};

constexpr std::wstring_view kReservedWords =
    L" abs addressof and any array as boolean byref byte byval call case cbool cbyte ccur cdate cdbl cdec cint circle"
    L" clng clnglng clngptr close const csng cstr currency cvar cverr date debug declare dim do doevents double each"
    L" else elseif empty end endif enum eqv erase event exit false fix for friend function get global gosub goto if imp"
    L" implements in input int integer is lbound len lenb let like lock long longlong longptr loop lset me mod new next"
    L" not nothing null on open option optional or paramarray preserve print private pset public put raiseevent redim"
    L" rem resume return rset scale seek select set sgn shared single spc static stop string sub tab then to true type"
    L" typeof ubound unlock until variant wend while with withevents write xor ";

/// The characters that may end a name or a number and give its type.
constexpr std::pair<wchar_t, VARTYPE> kTypeCharacters[] = {
    {L'%', VT_I2}, {L'&', VT_I4}, {L'^', VT_I8}, {L'@', VT_CY}, {L'!', VT_R4}, {L'#', VT_R8}, {L'$', VT_BSTR},
};
constexpr std::wstring_view kNumberTypeCharacters = L"%&^@!#";
constexpr std::wstring_view kWholeNumberTypeCharacters = L"%&^";

std::optional<VARTYPE> goKindOf(wchar_t character)
{
    const auto* found = std::ranges::find(kTypeCharacters, character, &std::pair<wchar_t, VARTYPE>::first);
    return found != std::end(kTypeCharacters) ? std::optional(found->second) : std::nullopt;
}

std::wstring_view goTakePhysicalLine(std::wstring_view& source)
{
    const std::wstring_view line = source.substr(0, source.find_first_of(L"\r\n"));
    source.remove_prefix(line.size());
    const bool endsInPair = source.starts_with(L"\r\n") || source.starts_with(L"\n\r");
    source.remove_prefix(std::min<size_t>(source.size(), endsInPair ? 2 : 1));
    return line;
}

/// A whole number has the smallest type that holds it.
Value goWholeNumber(double number)
{
    if (number <= SHRT_MAX)
        return short(number);
    return number <= LONG_MAX ? Value(long(number)) : Value(number);
}

class LineScanner
{
public:
    explicit LineScanner(const SourceLine& line) : moRest(line.moText), mlLine(line.mlNumber) {}

    Token moNext()
    {
        const bool afterBlank = !moTakeAll(kWhiteSpace).empty();
        Token token = moScan();
        token.mlLine = mlLine;
        token.mbAfterBlank = afterBlank;
        return token;
    }

private:
    Token moScan()
    {
        if (moRest.empty() || moRest.front() == L'\'')
            return {Token::kEndOfLine};
        if (IsCharAlphaW(moRest.front()))
            return moScanWord();
        if (mbTake(L"\""))
            return {Token::kLiteral, {}, moScanText()};
        if (mbTake(L"&H"))
            return {Token::kLiteral, {}, moScanWholeNumber(16, L"0123456789abcdefABCDEF")};
        if (mbTakeOctalPrefix())
            return {Token::kLiteral, {}, moScanWholeNumber(8, L"01234567")};
        if (mbIsDigitAt(0) || (moRest.front() == L'.' && mbIsDigitAt(1)))
            return {Token::kLiteral, {}, moScanDecimal()};
        if (const std::optional<Value> date = moScanDate())
            return {Token::kLiteral, {}, *date};
        for (const std::wstring_view symbol : kSymbols)
        {
            if (mbTake(symbol))
                return {Token::kSymbol, std::wstring(symbol)};
        }
        throw CompileError{L"Invalid character: " + std::wstring(1, moRest.front()), mlLine};
    }

    Token moScanWord()
    {
        const auto isPart = [](wchar_t character) { return IsCharAlphaNumericW(character) || character == L'_'; };
        const std::wstring word(moRest.begin(), std::ranges::find_if_not(moRest, isPart));
        moRest.remove_prefix(word.size());
        if (gbEqualNoCase(word, L"Rem"))
            return {Token::kEndOfLine};
        // The language's own words take only "$", as Left$ does.
        const std::optional<wchar_t> character = moTakeTypeCharacter(gbIsReserved(word) ? L"$" : L"%&^@!#$");
        return {Token::kWord, character ? word + *character : word};
    }

    /// A type-declaration character right after a name or number. A "^" that an operand follows at once is the power.
    std::optional<wchar_t> moTakeTypeCharacter(std::wstring_view characters)
    {
        if (moRest.empty() || characters.find(moRest.front()) == std::wstring_view::npos)
            return std::nullopt;
        const bool operandFollows =
            moRest.size() > 1 && (IsCharAlphaNumericW(moRest[1]) ||
                                  std::wstring_view(L"(.-+\"&#").find(moRest[1]) != std::wstring_view::npos);
        if (moRest.front() == L'^' && operandFollows)
            return std::nullopt;
        const wchar_t character = moRest.front();
        moRest.remove_prefix(1);
        return character;
    }

    /// "&O17" and "&17" are octal.
    bool mbTakeOctalPrefix()
    {
        if (!moRest.starts_with(L'&'))
            return false;
        const size_t prefix = mbIsDigitAt(1) ? 1 : gbStartsWithNoCase(moRest, L"&O") && mbIsDigitAt(2) ? 2 : 0;
        moRest.remove_prefix(prefix);
        return prefix > 0;
    }

    Value moScanText()
    {
        std::wstring text;
        while (true)
        {
            const std::wstring_view piece = moRest.substr(0, moRest.find_first_of(L"\"\n"));
            text += piece;
            moRest.remove_prefix(piece.size());
            if (!mbTake(L"\""))
                throw CompileError{L"A text lacks its closing quote", mlLine};
            if (!mbTake(L"\""))
                return goTextVariant(text);
            text += L'"';
        }
    }

    /// The bits as they stand, in an Integer when 16 of them hold the number and no type character says otherwise, else
    /// in a Long: &HFFFF and &O177777 are -1, &HFFFF& is 65535.
    Value moScanWholeNumber(int base, std::wstring_view digits)
    {
        const std::string text = goToBytes(moTakeAll(digits), CP_UTF8);
        ULONGLONG number = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc())
            throw CompileError{text.empty() ? L"Syntax error" : L"Overflow", mlLine};
        const std::optional<wchar_t> character = moTakeTypeCharacter(kWholeNumberTypeCharacters);
        const VARTYPE fitting = number <= USHRT_MAX ? VT_I2 : VT_I4;
        const VARTYPE kind = character ? *goKindOf(*character) : fitting;
        if ((kind == VT_I2 && number > USHRT_MAX) || (kind == VT_I4 && number > ULONG_MAX))
            throw CompileError{L"Overflow", mlLine};
        if (kind == VT_I2)
            return short(USHORT(number));
        return kind == VT_I4 ? Value(long(ULONG(number))) : Value(LONGLONG(number));
    }

    Value moScanDecimal()
    {
        const std::string text = goToBytes(moRest.substr(0, moRest.find_first_not_of(L"0123456789.eE+-")), CP_UTF8);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        const std::wstring_view written = moRest.substr(0, end - text.data());
        moRest.remove_prefix(written.size());
        if (error != std::errc())
            throw CompileError{L"Overflow", mlLine};

        if (const std::optional<wchar_t> character = moTakeTypeCharacter(kNumberTypeCharacters))
            return moTyped(written, *goKindOf(*character));
        const bool isWhole = written.find_first_not_of(kDigits) == std::wstring_view::npos;
        return isWhole ? goWholeNumber(number) : Value(number);
    }

    /// The number as written, in the type that its type character gives.
    Value moTyped(std::wstring_view written, VARTYPE kind) const
    {
        Value text = goTextVariant(written);
        Value typed;
        if (FAILED(VariantChangeTypeEx(&typed, &text, kUnitedStates, 0, kind)))
            throw CompileError{L"Overflow", mlLine};
        return typed;
    }

    /// A date between "#", always written as in the United States: #12/31/1999#, #2024-02-29 13:00#.
    std::optional<Value> moScanDate()
    {
        const size_t close = moRest.find(L'#', 1);
        if (moRest.front() != L'#' || !mbIsDigitAt(1) || close == std::wstring_view::npos)
            return std::nullopt;
        const std::wstring_view inside = moRest.substr(1, close - 1);
        if (inside.find_first_not_of(L"0123456789/-:. APMapm") != std::wstring_view::npos)
            return std::nullopt;
        const Value text = goTextVariant(inside);
        Value date;
        if (FAILED(VarDateFromStr(text.bstrVal, kUnitedStates, 0, &date.date)))
            throw CompileError{L"Invalid date literal", mlLine};
        date.vt = VT_DATE;
        moRest.remove_prefix(close + 1);
        return date;
    }

    bool mbIsDigitAt(size_t index) const { return moRest.find_first_of(kDigits, index) == index; }

    bool mbTake(std::wstring_view expected)
    {
        const bool found = gbStartsWithNoCase(moRest, expected);
        moRest.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    std::wstring_view moTakeAll(std::wstring_view characters)
    {
        const std::wstring_view taken = moRest.substr(0, moRest.find_first_not_of(characters));
        moRest.remove_prefix(taken.size());
        return taken;
    }

    std::wstring_view moRest;
    int mlLine;
};
} // namespace

std::wstring_view goPhysicalLine(std::wstring_view source, int number)
{
    for (int counted = 1; counted <= number && !source.empty(); ++counted)
    {
        const std::wstring_view line = goTakePhysicalLine(source);
        if (counted == number)
            return line;
    }
    return {};
}

std::vector<SourceLine> goSplitLines(std::wstring_view source)
{
    std::vector<SourceLine> lines;
    int continuations = 0;
    for (int number = 1; !source.empty(); ++number)
    {
        std::wstring text = goTrimRight(goTakePhysicalLine(source));
        if (text.size() > kLongestLine)
            throw CompileError{L"Line too long", number};
        if (continuations > kMostContinuations)
            throw CompileError{L"Too many line continuations", number};
        if (continuations == 0)
            lines.push_back({{}, number});

        const bool continues = text.ends_with(L" _") || text.ends_with(L"\t_");
        continuations = continues ? continuations + 1 : 0;
        if (continues)
            text.back() = L'\n';
        lines.back().moText += text;
    }
    return lines;
}

Tokens goTokenize(const SourceLine& line)
{
    LineScanner scanner(line);
    Tokens tokens;
    do
        tokens.push_back(scanner.moNext());
    while (tokens.back().mlKind != Token::kEndOfLine);
    tokens.front().mbStartsLine = true;
    return tokens;
}

bool gbIsReserved(std::wstring_view word)
{
    return kReservedWords.find(L" " + goToLower(word) + L" ") != std::wstring_view::npos;
}

TypedName goTypedName(const std::wstring& word)
{
    const std::optional<VARTYPE> kind = word.empty() ? std::nullopt : goKindOf(word.back());
    return {kind ? word.substr(0, word.size() - 1) : word, kind};
}
} // namespace vba
