#include "core/addin/CVXTaskAddInModule.h"

#include "core/addin/CVXTaskAddIn.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/RegistrarScript.h"
#include "platform/win/Module.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "res/Server.h"

namespace
{
constexpr wchar_t kAppId[] = L"{787C3E03-C210-4D59-8F4D-CFB2BDD57B07}";

void gvRunClassScript(void (RegistrarScript::*action)() const)
{
    // What is registered holds for the whole machine, so the installing user's language has no say in it.
    const ScopeGuard restoreLocale([locale = GetThreadLocale()] { SetThreadLocale(locale); });
    SetThreadLocale(LOCALE_SYSTEM_DEFAULT);

    const RegistrarScript script(goFromBytes(goGetResource(L"REGISTRY", IDR_CLASS_SCRIPT), CP_UTF8),
                                 {{L"MODULE", goModulePath(ghThisModule())}, {L"APPID", kAppId}});
    (script.*action)();
}
} // namespace

HRESULT CVXTaskAddInModule::mzlGetClassObject(REFCLSID classId, REFIID id, void** answer)
{
    if (!answer)
        return E_POINTER;
    *answer = nullptr;
    if (classId != __uuidof(VXTaskAddIn))
        return CLASS_E_CLASSNOTAVAILABLE;
    return goCreateObject<ClassFactory<CVXTaskAddIn>>()->QueryInterface(id, answer);
}

HRESULT CVXTaskAddInModule::mzlCanUnloadNow()
{
    return ModuleLock::mzlCount() == 0 ? S_OK : S_FALSE;
}

void CVXTaskAddInModule::mzvRegisterServer()
{
    gvRunClassScript(&RegistrarScript::mvRegister);
}

void CVXTaskAddInModule::mzvUnregisterServer()
{
    gvRunClassScript(&RegistrarScript::mvUnregister);
}
