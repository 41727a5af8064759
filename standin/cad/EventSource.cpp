#include "standin/cad/EventSource.h"

#include "standin/cad/Quirks.h"

void ConnectionPoint::mvFire(DISPID event, DISPPARAMS arguments)
{
    // A copy, since a listener may disconnect while it is called.
    for (const auto& [cookie, listener] : std::map(moListeners))
        listener->Invoke(event, IID_NULL, LOCALE_NEUTRAL, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
}

void ConnectionPoint::mvFire(DISPID event, const std::wstring& path)
{
    _variant_t argument = goTextVariant(path);
    mvFire(event, {.rgvarg = &argument, .rgdispidNamedArgs = nullptr, .cArgs = 1, .cNamedArgs = 0});
}

HRESULT ConnectionPoint::Advise(IUnknown* listener, DWORD* cookie)
{
    return glAnswer(cookie, [&] {
        gvReach(L"Advise");
        ComPtr<IDispatch> events;
        if (!listener || FAILED(listener->QueryInterface(moEvents, reinterpret_cast<void**>(&events))))
            gvThrowComError(CONNECT_E_CANNOTCONNECT);
        moListeners[++mlLastCookie] = events;
        return mlLastCookie;
    });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie)
{
    // Taken out first: releasing a listener lets other calls in.
    const auto connection = moListeners.extract(cookie);
    return connection ? S_OK : CONNECT_E_NOCONNECTION;
}
