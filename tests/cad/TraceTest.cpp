#include "cad/Trace.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Files.h"
#include "tests/support/Folders.h"
#include "tests/support/PrivateRegistry.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Trace, AppendsStampedUtf16LinesToTheFileNamedAtItsFirstUse)
{
    const PrivateRegistry registry;
    const TempFolder folder;
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kAddInKey, L"VXManagerTrace", folder.moPath(L"first.txt"));
    gvTrace(L"%s\t%ld", L"Bücher", -5L);
    gvSetRegistryText(HKEY_LOCAL_MACHINE, kAddInKey, L"VXManagerTrace", folder.moPath(L"second.txt"));
    gvTrace(L"again");

    const std::string bytes = goReadFile(folder.moPath(L"first.txt")).value();
    const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    const std::wstring start = LR"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] cad_tests\.exe\t)";
    EXPECT_TRUE(std::regex_match(text, std::wregex(start + L"Bücher\t-5\t\n" + start + L"again\t\n"))) << text;
    EXPECT_FALSE(gbFileExists(folder.moPath(L"second.txt")));
}
