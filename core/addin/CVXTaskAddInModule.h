#pragma once

#include <windows.h>

/// The DLL as a COM server of one class, CVXTaskAddIn. Its only state is the count of ModuleLock. Failures are raised.
class CVXTaskAddInModule
{
public:
    static HRESULT mzlGetClassObject(REFCLSID classId, REFIID id, void** answer);
    static HRESULT mzlCanUnloadNow();
    static void mzvRegisterServer();
    static void mzvUnregisterServer();
};
