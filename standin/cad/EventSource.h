#pragma once

#include "standin/cad/Automation.h"

#include <map>

/// The listeners to one event interface of one object.
class ConnectionPoint final : public ComObject<IConnectionPoint>
{
public:
    explicit ConnectionPoint(REFIID events) : moEvents(events) {}

    const IID& moInterfaceId() const { return moEvents; }

    /// Calls every listener and waits for it. A listener's failure is its own affair.
    void mvFire(DISPID event, DISPPARAMS arguments = {});
    void mvFire(DISPID event, const std::wstring& path);

    STDMETHODIMP GetConnectionInterface(IID* events) override { return glGet(events, moEvents); }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IUnknown* listener, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    IID moEvents;
    std::map<DWORD, ComPtr<IDispatch>> moListeners;
    DWORD mlLastCookie = 0;
};

/// An automation object with one event interface.
template <class Dual>
class EventSource : public DualObject<Dual, IConnectionPointContainer>
{
public:
    ConnectionPoint& moEvents() const { return *moPoint.get(); }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }

    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) override
    {
        return glAnswer(point, [&] {
            glCheck(events == moPoint->moInterfaceId() ? S_OK : CONNECT_E_NOCONNECTION);
            return moPoint;
        });
    }

protected:
    explicit EventSource(REFIID events) : moPoint(goCreateObject<ConnectionPoint>(events)) {}

private:
    ObjectPtr<ConnectionPoint> moPoint;
};
