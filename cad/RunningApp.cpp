#include "cad/RunningApp.h"

#include "cad/Trace.h"
#include "core/util/SettingsLight.h"
#include "platform/com/ComPtr.h"
#include "platform/win/Text.h"

namespace
{
constexpr int kAttachAttempts = 120;
constexpr DWORD kAttachPause = 1000;

bool gbUseOldMoniker()
{
    static const bool useOld = [] {
        DWORD setting = 1;
        Registry(HKEY_LOCAL_MACHINE, kAddInKey).mbGetDword(L"UseOldMoniker", setting);
        return setting != 0;
    }();
    return useOld;
}
} // namespace

HRESULT glLookUpRunningApp(const std::wstring& name, IVexdesk** application)
{
    ComPtr<IRunningObjectTable> table;
    ComPtr<IMoniker> moniker;
    ComPtr<IUnknown> object;
    if (SUCCEEDED(GetRunningObjectTable(0, &table)) && SUCCEEDED(CreateItemMoniker(L"!", name.c_str(), &moniker)))
        table->GetObject(moniker, &object);
    return object ? object->QueryInterface(IID_PPV_ARGS(application)) : S_FALSE;
}

HRESULT goAttachRunningApp(DWORD processId, Waiter& waiter,
                           const std::function<HRESULT(const std::wstring& name)>& lookUp)
{
    const std::wstring name =
        goFormat(gbUseOldMoniker() ? L"Vextor_PID_%d" : L"Vextor_LaunchComplete_PID_%d", processId);
    gvTrace(L"Using moniker %s", name.c_str());
    for (int attempt = 0; attempt < kAttachAttempts; ++attempt)
    {
        waiter.mvSleep(kAttachPause);
        if (const HRESULT result = lookUp(name); result != S_FALSE)
            return result;
    }
    return S_FALSE;
}

HRESULT goAttachRunningApp(DWORD processId, Waiter& waiter, IVexdesk** application)
{
    if (!application)
        return E_POINTER;
    *application = nullptr;
    return goAttachRunningApp(processId, waiter,
                              [&](const std::wstring& name) { return glLookUpRunningApp(name, application); });
}
