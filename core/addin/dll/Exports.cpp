#include "core/addin/CVXTaskAddInApp.h"
#include "core/addin/CVXTaskAddInModule.h"

// Including this exports the five inline members of CDPIHelper.
#include "platform/sdk/Quillet.h"

#include <olectl.h>

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** answer)
{
    return CVXTaskAddInApp::mzlEnter([&] { return CVXTaskAddInModule::mzlGetClassObject(classId, id, answer); });
}

STDAPI DllCanUnloadNow()
{
    return CVXTaskAddInApp::mzlEnter(CVXTaskAddInModule::mzlCanUnloadNow);
}

STDAPI DllRegisterServer()
{
    return CVXTaskAddInApp::mzlEnter(CVXTaskAddInModule::mzvRegisterServer);
}

STDAPI DllUnregisterServer()
{
    return CVXTaskAddInApp::mzlEnter(CVXTaskAddInModule::mzvUnregisterServer);
}
