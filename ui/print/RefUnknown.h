#pragma once

#include "core/util/RefObj.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ModuleLock.h"

/// A RefObj that can be handed to the host. Its interfaces share the one count with every RefPtr.
template <class Main, class... Others>
class RefUnknown : public RefObj, public Main, public Others...
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** answer) override
    {
        if (!answer)
            return E_POINTER;
        IUnknown* found = id == __uuidof(IUnknown) || id == __uuidof(Main) ? static_cast<Main*>(this) : nullptr;
        ((found = id == goInterfaceId<Others>() ? static_cast<Others*>(this) : found), ...);
        *answer = found;
        if (!found)
            return E_NOINTERFACE;
        mlAddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return mlAddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return mlRelease(); }

private:
    ModuleLock moModuleLock;
};
