#pragma once

// What a person may do on the Unix side of Wine, which Windows here cannot: make symbolic links, and make or remove
// folders at any depth. The programs of the Unix side are started as Wine starts its own.

#include <string>
#include <utility>
#include <vector>

/// The Unix path of a Windows one, as Wine maps it; empty for one that it does not map, such as a long one.
std::wstring goUnixPath(const std::wstring& path);

/// Runs a command of the Unix shell, and fails the test unless it succeeds.
void gvRunUnix(const std::wstring& command);

/// Symbolic links that a person has put into a folder, taken away again before the folder is, whose clean-up would
/// otherwise follow them.
class SymbolicLinks
{
public:
    /// Each link is made in the folder under its name, to its target, which need not exist.
    SymbolicLinks(const std::wstring& folder,
                  const std::vector<std::pair<std::wstring, std::wstring>>& namesAndTargets);
    SymbolicLinks(const SymbolicLinks&) = delete;
    SymbolicLinks& operator=(const SymbolicLinks&) = delete;
    ~SymbolicLinks();

private:
    std::vector<std::wstring> moPaths;
};
