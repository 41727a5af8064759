#pragma once

#include <string>
#include <string_view>

/// One backslash for each run of separators, and none at the end except in a drive's root. A network path keeps its
/// two leading backslashes, while a single one is dropped.
std::wstring goNormalizePath(std::wstring_view text);

/// A normalised path.
class Path
{
public:
    explicit Path(std::wstring_view text) : moText(goNormalizePath(text)) {}
    virtual ~Path() = default;

    /// The path without its last component.
    std::wstring moGetFolder() const;

private:
    std::wstring moText;
};
