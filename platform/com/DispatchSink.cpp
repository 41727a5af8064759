#include "platform/com/DispatchSink.h"

#include "platform/com/ComError.h"
#include "platform/win/ScopeGuard.h"

HRESULT DispatchSink::mlConnect(IUnknown* source, REFIID events)
{
    moEvents = events;
    const HRESULT result = glGuard([&] {
        ComPtr<IConnectionPoint> point;
        glCheck(goQuery<IConnectionPointContainer>(source, E_NOINTERFACE)->FindConnectionPoint(events, &point));
        glCheck(point->Advise(this, &mlCookie));
        moPoint = point;
    });
    if (FAILED(result))
        mlDisconnect();
    return result;
}

HRESULT DispatchSink::mlDisconnect()
{
    const ComPtr<IConnectionPoint> point(moPoint.Detach(), false);
    const HRESULT result = point ? point->Unadvise(mlCookie) : S_OK;
    CoDisconnectObject(this, 0);
    return result;
}

ComPtr<IConnectionPoint> DispatchSink::moDisconnectWithoutCalls()
{
    CoDisconnectObject(this, 0);
    return ComPtr<IConnectionPoint>(moPoint.Detach(), false);
}

STDMETHODIMP DispatchSink::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*)
{
    const ObjectPtr<DispatchSink> keepAlive(this);
    glGuard([&] {
        if (!moGate->mbEnter())
            return;
        const ScopeGuard leave([&] { moGate->mvLeave(); });

        // The arguments come from the last to the first.
        mvOnEvent(event, arguments && arguments->cArgs > 0 ? arguments->rgvarg[arguments->cArgs - 1] : VARIANT{});
    });
    return S_OK;
}

IUnknown* DispatchSink::moFindInterface(REFIID id)
{
    return id == moEvents ? this : ComObject::moFindInterface(id);
}
