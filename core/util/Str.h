#pragma once

#include <string>
#include <string_view>

/// A wide text with the operations that messages are built with.
class Str
{
public:
    Str() = default;
    explicit Str(std::wstring_view text) : moText(text) {}
    virtual ~Str() = default;

    const std::wstring& moGetText() const { return moText; }

    void mvAppend(const Str& other);
    void mvFormat(const wchar_t* format, ...);

    /// The position of the first occurrence, or -1.
    int mlFind(std::wstring_view text) const;

    /// Replaces every occurrence and returns how many there were.
    int mlReplace(std::wstring_view from, std::wstring_view to);

    /// Replaces a placeholder except where it overlaps the escape, which stays as it is.
    void mvReplaceEscaped(std::wstring_view placeholder, std::wstring_view value, std::wstring_view escape);

private:
    std::wstring moText;
};

/// A text that is composed from a pattern.
class StrComp : public Str
{
public:
    using Str::Str;
};
