#pragma once

#include <cwchar>
#include <string>

/// The first two numbers of the CAD application's revision.
struct CadRevision
{
    int mlMajor = 0;
    int mlMinor = 0;

    bool mbIsAtLeast(const CadRevision& other) const
    {
        return mlMajor != other.mlMajor ? mlMajor > other.mlMajor : mlMinor >= other.mlMinor;
    }
};

/// From a text such as "34.0.0". A number that cannot be read is 0.
inline CadRevision goParseRevision(const std::wstring& text)
{
    CadRevision revision;
    std::swscanf(text.c_str(), L"%d.%d", &revision.mlMajor, &revision.mlMinor);
    return revision;
}

/// Earlier revisions may have to work in regression mode, and their drawings then need help with their items.
inline constexpr CadRevision kFirstBatchRevision{21, 3};
