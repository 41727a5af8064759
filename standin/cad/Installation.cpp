#include "standin/cad/Installation.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"
#include "standin/machine/RegistryValues.h"

namespace
{
constexpr wchar_t kProgId[] = L"Vexdesk.Application";
constexpr wchar_t kTessellationNumber[] = L"STL Tessellation Number";
constexpr wchar_t kTessellationAngle[] = L"STL Tessellation Angle Tolerance";

std::wstring goReleaseKey(const Revision& revision, const wchar_t* subkey)
{
    return goFormat(LR"(Software\Vextor\Vextor %ld\%s)", revision.mlYear(), subkey);
}

void gvSetClassesText(const std::wstring& key, const wchar_t* name, const std::wstring& text)
{
    gvSetRegistryText(HKEY_LOCAL_MACHINE, LR"(Software\Classes\)" + key, name, text);
}

void gvRegisterServer(const std::wstring& program, const Revision& revision)
{
    wchar_t classId[39] = {};
    StringFromGUID2(CLSID_VexdeskApplication, classId, std::size(classId));
    const std::wstring versionedProgId = goFormat(L"%s.%ld", kProgId, revision.mlMajor);
    for (const std::wstring& progId : {std::wstring(kProgId), versionedProgId})
        gvSetClassesText(progId + LR"(\CLSID)", nullptr, classId);
    gvSetClassesText(goFormat(LR"(CLSID\%s\LocalServer32)", classId), nullptr, program);
    gvSetClassesText(goFormat(LR"(CLSID\%s\ProgID)", classId), nullptr, versionedProgId);

    ComPtr<ITypeLib> library;
    glCheck(LoadTypeLibEx(program.c_str(), REGKIND_REGISTER, &library));
}

void gvRegisterRelease(const std::wstring& folder, const Revision& revision)
{
    const std::wstring setup = goReleaseKey(revision, L"Setup");
    gvSetRegistryText(HKEY_LOCAL_MACHINE, setup, L"Vextor Folder", folder + L"\\");
    gvSetRegistryDword(HKEY_LOCAL_MACHINE, setup, L"Vextor Office Installed", 1);

    const std::wstring exportSettings = goReleaseKey(revision, L"Export Settings");
    gvSetRegistryDword(HKEY_CURRENT_USER, exportSettings, kTessellationNumber, 200);
    gvSetRegistryText(HKEY_CURRENT_USER, exportSettings, kTessellationAngle, L"0.26179939");

    gvSetClassesText(LR"(Installer\Products\43D7EA98534DCF5488F332E1223D1F3D)", L"ProductName",
                     goFormat(L"Vextor %ld SP%ld", revision.mlYear(), revision.mlMinor));
}
} // namespace

void gvInstall()
{
    const std::wstring program = goModulePath(nullptr);
    gvRegisterServer(program, Revision());
    gvRegisterRelease(goParentFolder(program), Revision());
}

Record goReadTessellation(const Revision& revision)
{
    const std::wstring key = goReleaseKey(revision, L"Export Settings");
    const std::optional<DWORD> number = goGetRegistryDword(HKEY_CURRENT_USER, key, kTessellationNumber);
    return {{L"tessellation number", number ? std::to_wstring(*number) : L""},
            {L"tessellation angle", goGetRegistryText(HKEY_CURRENT_USER, key, kTessellationAngle).value_or(L"")}};
}
