#pragma once

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"

/// The description of an interface in this module's own type library (TYPELIB resource 1).
ComPtr<ITypeInfo> goLoadOwnTypeInfo(REFIID id);

/// A COM object whose first interface is dual; its IDispatch is answered from the module's type library.
template <class Dual, class... Others>
class DualObject : public ComObject<Dual, Others...>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        return index != 0 ? DISP_E_BADINDEX : glGuard([&] { *info = moDescription().Detach(); });
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return glGuard([&] { return moDescription()->GetIDsOfNames(names, count, ids); });
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override
    {
        return glGuard([&] {
            return moDescription()->Invoke(static_cast<Dual*>(this), member, flags, arguments, result, exception,
                                           badArgument);
        });
    }

private:
    ComPtr<ITypeInfo> moDescription()
    {
        if (!moTypeInfo)
            moTypeInfo = goLoadOwnTypeInfo(goInterfaceId<Dual>());
        return moTypeInfo;
    }

    ComPtr<ITypeInfo> moTypeInfo;
};
