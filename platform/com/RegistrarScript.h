#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The registry keys of a COM server, read from a script such as this:
///
///     HKCR { NoRemove CLSID { ForceRemove Key = s 'default value' { val Name = s '%MODULE%' SubKey } } }
///
/// Words are parted by white space. In quotes they may hold some, with '' for a quote. Failures are raised.
class RegistrarScript
{
public:
    /// What each %NAME% stands for, by NAME.
    using Replacements = std::map<std::wstring, std::wstring>;

    /// Raises E_INVALIDARG for a faulty script or an unknown %NAME%, before anything is written.
    RegistrarScript(std::wstring_view script, const Replacements& replacements);

    /// Writes the keys. One marked ForceRemove is replaced with all that it held.
    void mvRegister() const;

    /// Removes the keys that are there, except those marked NoRemove and unmarked ones that hold another's keys.
    void mvUnregister() const;

private:
    enum e_removal
    {
        kRemoveWhenEmpty,
        kNoRemove,
        kForceRemove
    };

    struct Key
    {
        std::wstring moName;
        e_removal mlRemoval = kRemoveWhenEmpty;
        std::map<std::wstring, std::wstring> moValues; // the default value has the empty name
        std::vector<Key> moSubKeys;
    };

    class Parser;

    static void mzvWrite(HKEY parent, const Key& key);
    static void mzvRemove(HKEY parent, const Key& key);

    HKEY mhHive = nullptr;
    Key moRoot;
};
