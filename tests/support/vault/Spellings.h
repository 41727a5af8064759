#pragma once

#include <string>
#include <vector>

/// One way of writing a folder's path, and what shows it.
struct Spelling
{
    std::wstring moName;
    std::wstring moFolder;
};

/// Ways of writing the path of an existing folder that all reach it: with the prefixes that pass a path on unchanged,
/// its short form, through a link to itself or to a folder above it, past 260 characters, with forward slashes and in
/// capitals. The folder's own name must be too long for a short form to be the same.
std::vector<Spelling> goSpellingsOf(const std::wstring& folder, const std::wstring& link,
                                    const std::wstring& linkedFolder);
