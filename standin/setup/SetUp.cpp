// Does to a Wine prefix what the installers of the surrounding programs do to a real machine.

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"

#include <cstdio>

namespace
{
void gvSetMachineText(const std::wstring& key, const wchar_t* name, const std::wstring& text)
{
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, text.c_str(), size);
    glCheck(HRESULT_FROM_WIN32(status));
}

void gvInstallVault(const std::wstring& folder)
{
    gvSetMachineText(LR"(Software\Vextor\Applications\Halvern Ventrel)", L"Location", folder);
    ComPtr<ITypeLib> library;
    glCheck(LoadTypeLibEx(goJoinPath(folder, L"Zvr.tlb").c_str(), REGKIND_REGISTER, &library));
}

void gvInstallPrinters()
{
    for (const std::wstring name : {L"Office Laser", L"Office Colour", L"Workshop Plotter"})
        gvSetMachineText(LR"(System\CurrentControlSet\Control\Print\Printers\)" + name, L"Name", name);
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
