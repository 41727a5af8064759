// The platform's desktop launcher. Given the user's addresses and tenant, it starts the installed CAD application in
// the mode that its environment names. It connects to nothing.

#include "platform/com/ComError.h"
#include "standin/machine/Programs.h"
#include "standin/machine/RegistryValues.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace
{
void gvCheckArguments(std::span<wchar_t*> arguments)
{
    const auto require = [&](const auto& isWanted) {
        glCheck(std::ranges::any_of(arguments, isWanted) ? S_OK : E_INVALIDARG);
    };
    require([](std::wstring_view argument) { return argument == L"--AppName=VXXCVXK_AP"; });
    for (const std::wstring_view name : {L"-Url=", L"-MyAppsURL=", L"-tenant=", L"-3DRegistryURL="})
        require([&](std::wstring_view argument) { return argument.starts_with(name) && argument != name; });
}

std::wstring goFindCadApplication()
{
    const std::wstring classId = goGetRegistryText(HKEY_CLASSES_ROOT, LR"(Vexdesk.Application\CLSID)", nullptr).value();
    return goGetRegistryText(HKEY_CLASSES_ROOT, LR"(CLSID\)" + classId + LR"(\LocalServer32)", nullptr).value();
}
} // namespace

int wmain(int argumentCount, wchar_t** arguments)
{
    const HRESULT result = glGuard([&] {
        gvCheckArguments({arguments + 1, arguments + argumentCount});
        goStartProgram(goFindCadApplication(), goGetEnvironment(L"VXXDesktopLauncherExtraCommandLineArguments"));
    });
    // Said, since the program that it was to start would otherwise be missed without a word.
    if (FAILED(result))
        std::fprintf(stderr, "VXXDesktopLauncher.exe failed with 0x%08lX.\n", result);
    return FAILED(result) ? 1 : 0;
}
