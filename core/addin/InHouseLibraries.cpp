#include "core/addin/InHouseLibraries.h"

#include "core/util/SettingsLight.h"
#include "platform/com/ComError.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"

#include <delayimp.h>

// This linker lists no delay-loaded libraries in the image's header, so their descriptors are taken by name.
extern "C" const ImgDelayDescr __DELAY_IMPORT_DESCRIPTOR_libTralix_import_a;
extern "C" const ImgDelayDescr __DELAY_IMPORT_DESCRIPTOR_libQuillet_import_a;
extern "C" FARPROC WINAPI __delayLoadHelper2(const ImgDelayDescr* library, FARPROC* slot);

namespace
{
constexpr const wchar_t* kLibraries[] = {L"Tralix.dll", L"Quillet.dll"};

HMODULE ghLoadFromInstallFolder(const wchar_t* fileName)
{
    const std::wstring folder = SettingsLight().moGetVaultFolder(SettingsLight::kInstallFolder);
    return LoadLibraryW((folder + fileName).c_str());
}

/// Null leaves the library to the helper, which looks for it along the ordinary search path.
FARPROC WINAPI ghDelayLoadNotify(unsigned notification, DelayLoadInfo* info)
{
    if (notification != dliNotePreLoadLibrary)
        return nullptr;
    for (const wchar_t* fileName : kLibraries)
        if (gbEqualNoCase(goFromBytes(info->szDll, CP_ACP), fileName))
            return reinterpret_cast<FARPROC>(ghLoadFromInstallFolder(fileName));
    return nullptr;
}

/// Left alone, the helper would raise a structured exception, which no catch stops before it has ended the host.
FARPROC WINAPI ghDelayLoadFailure(unsigned notification, DelayLoadInfo*)
{
    gvThrowComError(HRESULT_FROM_WIN32(notification == dliFailLoadLib ? ERROR_MOD_NOT_FOUND : ERROR_PROC_NOT_FOUND));
}

void gvBindImports(const ImgDelayDescr& library)
{
    auto* slot = reinterpret_cast<FARPROC*>(reinterpret_cast<BYTE*>(ghThisModule()) + library.rvaIAT);
    for (; *slot; ++slot)
        __delayLoadHelper2(&library, slot);
}
} // namespace

PfnDliHook __pfnDliNotifyHook2 = &ghDelayLoadNotify;
PfnDliHook __pfnDliFailureHook2 = &ghDelayLoadFailure;

void gvBindStringLibrary()
{
    gvBindImports(__DELAY_IMPORT_DESCRIPTOR_libTralix_import_a);
}

void gvBindPatternLibrary()
{
    gvBindImports(__DELAY_IMPORT_DESCRIPTOR_libQuillet_import_a);
}
