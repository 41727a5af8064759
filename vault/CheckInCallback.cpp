#include "vault/CheckInCallback.h"

#include <algorithm>

namespace
{
constexpr long kDeclinedMessages[] = {3, 5};
}

STDMETHODIMP CheckInCallback::QueryInterface(REFIID id, void** answer)
{
    if (!answer)
        return E_POINTER;
    *answer = nullptr;
    if (id != __uuidof(IUnknown) && id != __uuidof(IZvrUnlockOpCallback))
        return E_NOINTERFACE;
    *answer = static_cast<IZvrUnlockOpCallback*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP CheckInCallback::mlAsk(long message, long, long, BSTR, BSTR, long* answer)
{
    if (!answer)
        return E_POINTER;
    *answer = std::ranges::count(kDeclinedMessages, message) > 0 ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
}
