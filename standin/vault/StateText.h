#pragma once

// The lines of the vault's state file: words and quoted texts, in UTF-8, one record to a line.

#include <comdef.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin
{
/// Builds one line: words as they are, texts quoted with every byte that is not plainly printable escaped.
class StateLine
{
public:
    explicit StateLine(std::string_view keyword) : moLine(keyword) {}

    StateLine& operator<<(long number);
    StateLine& operator<<(std::string_view bytes);
    StateLine& operator<<(std::wstring_view text);
    /// Its type and its value, so that a number, a date and a text stay what they were.
    StateLine& operator<<(const _variant_t& value);

    const std::string& moText() const { return moLine; }

private:
    std::string moLine;
};

/// One line taken apart. A line that does not read as expected raises `std::invalid_argument`.
class StateFields
{
public:
    explicit StateFields(std::string_view line);

    const std::string& moKeyword() const { return moFields.front(); }
    size_t mzCount() const { return moFields.size() - 1; }
    void mvRequireCount(size_t count) const;

    /// The fields after the keyword, counted from 1.
    long mlNumber(size_t index) const;
    const std::string& moBytes(size_t index) const;
    std::wstring moText(size_t index) const;
    /// Reads a value that was written as two fields, from that index on.
    _variant_t moValue(size_t index) const;

private:
    const std::string& moField(size_t index) const;

    std::vector<std::string> moFields;
};

/// The sum with which the file's last line vouches for all before it.
std::uint32_t glChecksum(std::string_view bytes);
} // namespace standin
