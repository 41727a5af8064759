/*
 * Writes and reads single lines of the state file as a round trip. StateLine appends each field
 * behind a space; StateFields splits a line into strings at once, but converts a field only when
 * it is asked for. Content is escaped byte by byte, so that a quote or a line break in it can end
 * neither the field nor the line. A variant takes two fields, its type number and its value as
 * text, and both sides must keep to that pairing.
 */
#include "standin/vault/StateText.h"

#include "platform/com/Variant.h"
#include "platform/win/Text.h"

#include <charconv>
#include <stdexcept>

namespace standin
{
namespace
{
constexpr char kDigits[] = "0123456789abcdef";
// Not the backslash, which every path is full of.
constexpr char kEscape = '%';

// Where char is signed, as it is by default on Windows, the bytes of a non-ASCII character are
// negative and fail the first test, so they are escaped too and the quoted text stays plain ASCII.
bool gbIsPlain(char byte)
{
    return byte >= ' ' && byte != kEscape && byte != '"' && byte != '\x7F';
}

// Takes lower-case digits only, as the writer makes them: 'f' gives 15, while 'F' throws.
int glHexDigit(char digit)
{
    const char* found = std::char_traits<char>::find(kDigits, 16, digit);
    if (!found)
        throw std::invalid_argument("a bad escape");
    return static_cast<int>(found - kDigits);
}

// A quoted text from its opening quote on; the position moves behind its closing quote.
std::string goUnquote(std::string_view line, size_t& position)
{
    std::string bytes;
    for (++position; position < line.size() && line[position] != '"'; ++position)
    {
        if (line[position] != kEscape)
        {
            bytes += line[position];
            continue;
        }
        if (position + 2 >= line.size())
            throw std::invalid_argument("a bad escape");
        // "%0a" becomes 0 * 16 + 10 = 10, a line feed. The position moves over the two digits here
        // and over the escape sign in the loop's own step.
        bytes += static_cast<char>(glHexDigit(line[position + 1]) * 16 + glHexDigit(line[position + 2]));
        position += 2;
    }
    if (position >= line.size())
        throw std::invalid_argument("an unclosed text");
    ++position;
    return bytes;
}

// Every number travels as a double, in full, and becomes its own type again when it is read.
std::wstring goValueText(const _variant_t& value)
{
    // Going through a double keeps one format for numbers, flags and dates: a VARIANT_TRUE is
    // written as -1. Seventeen significant digits are enough to read back exactly the same double.
    const VARTYPE kind = value.vt == VT_BSTR ? VT_BSTR : VT_R8;
    _variant_t plain;
    _variant_t source(value);
    if (FAILED(VariantChangeTypeEx(&plain, &source, LOCALE_INVARIANT, 0, kind)))
        throw std::invalid_argument("a value of a type that a card does not hold");
    return kind == VT_BSTR ? goText(plain.bstrVal) : goFormat(L"%.17g", plain.dblVal);
}
} // namespace

StateLine& StateLine::operator<<(long number)
{
    moLine += ' ';
    moLine += std::to_string(number);
    return *this;
}

StateLine& StateLine::operator<<(std::string_view bytes)
{
    moLine += " \"";
    for (const char byte : bytes)
    {
        if (gbIsPlain(byte))
        {
            moLine += byte;
            continue;
        }
        // Without the cast a byte above 127 could give a negative index into the digits. As
        // unsigned, 0xE9 is 233, and 233 / 16 = 14 and 233 % 16 = 9 give "%e9".
        const auto code = static_cast<unsigned char>(byte);
        moLine += {kEscape, kDigits[code / 16], kDigits[code % 16]};
    }
    moLine += '"';
    return *this;
}

StateLine& StateLine::operator<<(std::wstring_view text)
{
    return *this << std::string_view(goToBytes(text, CP_UTF8));
}

StateLine& StateLine::operator<<(const _variant_t& value)
{
    *this << static_cast<long>(value.vt);
    // Nothing is left to convert, but the empty second field is still written, so that the indexes
    // of the fields behind it do not shift.
    if (value.vt == VT_EMPTY || value.vt == VT_NULL)
        return *this << std::string_view();
    return *this << std::wstring_view(goValueText(value));
}

StateFields::StateFields(std::string_view line)
{
    for (size_t position = 0; position < line.size();)
    {
        if (line[position] == ' ')
        {
            ++position;
            continue;
        }
        if (line[position] == '"')
        {
            moFields.push_back(goUnquote(line, position));
            continue;
        }
        // The last word has no space behind it; find then returns npos, which the minimum brings
        // down to the end of the line.
        const size_t end = std::min(line.find(' ', position), line.size());
        moFields.emplace_back(line.substr(position, end - position));
        position = end;
    }
    // moKeyword takes the first field without a test and mzCount subtracts one, so a line without
    // fields must not get past here.
    if (moFields.empty())
        throw std::invalid_argument("an empty line");
}

void StateFields::mvRequireCount(size_t count) const
{
    if (mzCount() != count)
        throw std::invalid_argument("a line with " + std::to_string(mzCount()) + " fields in place of " +
                                    std::to_string(count));
}

const std::string& StateFields::moField(size_t index) const
{
    // Index 0 is the keyword, which is not to be read as a field. The count leaves the keyword
    // out, so an index equal to it is the last field.
    if (index == 0 || index > mzCount())
        throw std::invalid_argument("a line that lacks a field");
    return moFields[index];
}

long StateFields::mlNumber(size_t index) const
{
    const std::string& field = moField(index);
    long number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // The whole field must be used up: "12x" parses as 12 but stops at the x, and is refused. A
    // number too large for a long sets the error.
    if (error != std::errc() || end != field.data() + field.size())
        throw std::invalid_argument("\"" + field + "\" where a number belongs");
    return number;
}

const std::string& StateFields::moBytes(size_t index) const
{
    return moField(index);
}

std::wstring StateFields::moText(size_t index) const
{
    return goFromBytes(moField(index), CP_UTF8);
}

_variant_t StateFields::moValue(size_t index) const
{
    const auto kind = static_cast<VARTYPE>(mlNumber(index));
    const std::wstring text = moText(index + 1);
    _variant_t value;
    if (kind == VT_EMPTY || kind == VT_NULL)
    {
        value.vt = kind;
        return value;
    }
    if (kind == VT_BSTR)
        return text.c_str();

    wchar_t* end = nullptr;
    value = wcstod(text.c_str(), &end);
    // wcstod reads an empty text as 0 and stops at its terminator, so emptiness needs a test of
    // its own.
    if (text.empty() || *end != L'\0')
        throw std::invalid_argument("a bad number");
    // Brings the double back to the type it was written from. It fails when the value does not
    // fit, such as 70000 for a VT_I2.
    if (FAILED(VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, kind)))
        throw std::invalid_argument("a value that does not read as its type");
    return value;
}

std::uint32_t glChecksum(std::string_view bytes)
{
    // FNV-1a: enough to tell a damaged file from a sound one, which is all that is asked of it.
    std::uint32_t sum = 2166136261U;
    // The cast keeps a byte above 127 from being sign-extended over the upper bits of the sum. The
    // multiplication is meant to wrap at 32 bits.
    for (const char byte : bytes)
        sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619U;
    return sum;
}
} // namespace standin
