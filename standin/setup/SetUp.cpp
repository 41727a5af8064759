// Does to a Wine prefix what the installers of the surrounding programs do to a real machine.

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "standin/machine/RegistryValues.h"

#include <cstdio>

namespace
{
void gvInstallVault(const std::wstring& folder)
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, LR"(Software\Vextor\Applications\Halvern Ventrel)", L"Location", folder);
    ComPtr<ITypeLib> library;
    glCheck(LoadTypeLibEx(goJoinPath(folder, L"Zvr.tlb").c_str(), REGKIND_REGISTER, &library));
}

void gvInstallPrinters()
{
    for (const std::wstring name : {L"Office Laser", L"Office Colour", L"Workshop Plotter"})
        gvSetRegistryText(HKEY_LOCAL_MACHINE, LR"(System\CurrentControlSet\Control\Print\Printers\)" + name, L"Name",
                          name);
}
} // namespace

int wmain()
{
    const std::wstring programs = goParentFolder(goParentFolder(goModulePath(nullptr)));
    const HRESULT result = glGuard([&] {
        gvInstallVault(goJoinPath(programs, L"vault"));
        gvInstallPrinters();
    });
    if (FAILED(result))
        std::fprintf(stderr, "The set-up failed with 0x%08lX.\n", result);
    return FAILED(result) ? 1 : 0;
}
