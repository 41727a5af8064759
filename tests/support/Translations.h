#pragma once

#include "tests/support/Folders.h"

#include <windows.h>

/// Has the string library translate by the given "module|section|number|text" lines for the length of its scope.
class ScopedTranslations
{
public:
    explicit ScopedTranslations(std::string_view lines)
    {
        SetEnvironmentVariableW(kVariable, moFolder.moWrite(L"translations.txt", lines).c_str());
    }

    ~ScopedTranslations() { SetEnvironmentVariableW(kVariable, nullptr); }

private:
    static constexpr wchar_t kVariable[] = L"TRALIX_TRANSLATIONS";
    TempFolder moFolder;
};
