#pragma once

// What the stand-ins need to see links on this machine: symbolic links, junctions and other reparse points. Wine shows
// a symbolic link to a file as that file, with nothing that marks it; only the name under which the system opens it
// tells.

#include <optional>
#include <string>

/// The form of a full path that Windows takes at any length: a path of MAX_PATH or more gets the "\\?\" prefix.
std::wstring goLongPathForm(const std::wstring& path);

/// The name under which the system opens the path once every link on the way has been followed, in the system's own
/// form; nothing for a path that cannot be opened.
std::optional<std::wstring> goSystemName(const std::wstring& path);

/// True when the last component of the path is a link: a reparse point, or a name that the system opens as another
/// than its folder's followed by it. False for a path that is not there.
bool gbIsLinkedName(const std::wstring& path);
