#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/EventGate.h"

#include <ocidl.h>

#include <memory>

/// Receives the events of one dispatch interface from one source. It goes by their numbers, so it needs no type
/// library and serves every version of the source. A handler may disconnect its own sink and let go of it.
class DispatchSink : public ComObject<IDispatch>
{
public:
    HRESULT mlConnect(IUnknown* source, REFIID events);

    /// Afterwards the source holds no reference to the sink, even if its process has died and cannot be told.
    HRESULT mlDisconnect();

    /// The same without telling the source, whose process may never answer. The connection point, which only a call
    /// to that process can let go of, is handed over.
    ComPtr<IConnectionPoint> moDisconnectWithoutCalls();

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override;

protected:
    explicit DispatchSink(std::shared_ptr<EventGate> gate) : moGate(std::move(gate)) {}

    /// The argument is the event's first, or an empty value. The source is always answered with S_OK.
    virtual void mvOnEvent(DISPID event, const VARIANT& argument) = 0;

    const std::shared_ptr<EventGate>& moGetGate() const { return moGate; }
    IUnknown* moFindInterface(REFIID id) override;

private:
    std::shared_ptr<EventGate> moGate;
    IID moEvents{};
    ComPtr<IConnectionPoint> moPoint;
    DWORD mlCookie = 0;
};
