#pragma once

#include <compare>
#include <cwchar>
#include <string>

/// The first two numbers of the CAD application's revision.
struct Revision
{
    int mlMajor = 0;
    int mlMinor = 0;

    auto operator<=>(const Revision&) const = default;
};

/// From a text such as "34.0.0". A number that cannot be read is 0.
inline Revision goParseRevision(const std::wstring& text)
{
    Revision revision;
    std::swscanf(text.c_str(), L"%d.%d", &revision.mlMajor, &revision.mlMinor);
    return revision;
}

/// Earlier revisions may have to work in regression mode, and their drawings then need help with their items.
inline constexpr Revision kFirstBatchRevision{21, 3};
