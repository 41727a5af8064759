#pragma once

#include <windows.h>

#include <string>

/// A macro in a file of the user's temporary folder, which is removed with the object.
class MacroFile
{
public:
    MacroFile() = default;
    MacroFile(const MacroFile&) = delete;
    MacroFile& operator=(const MacroFile&) = delete;
    ~MacroFile();

    /// Raises when the text cannot be written; the result tells whether the file could then be given a macro's name.
    HRESULT mlWrite(const std::wstring& macro);

    const std::wstring& moGetPath() const { return moMacroPath; }

    /// Copies the file to where the user's setting "ScriptCopyPath" says, if it says so.
    void mvKeepCopy() const;

private:
    std::wstring moCurrentPath;
    std::wstring moMacroPath;
};
