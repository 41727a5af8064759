#pragma once

#include <windows.h>

#include <comdef.h>

template <class Interface>
const IID& goInterfaceId()
{
    return __uuidof(Interface);
}

/// A counted reference. Calling through an empty one raises E_POINTER, and `&pointer` empties it for an out argument.
template <class Interface>
using ComPtr = _com_ptr_t<_com_IIID_getter<Interface, &goInterfaceId<Interface>>>;

/// An interface that the object may lack: empty when it does, or when there is no object. Other failures are raised.
template <class Interface>
ComPtr<Interface> goTryQuery(IUnknown* object)
{
    ComPtr<Interface> answer;
    const HRESULT result =
        object ? object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(&answer)) : E_NOINTERFACE;
    if (FAILED(result) && result != E_NOINTERFACE)
        _com_issue_error(result);
    return answer;
}

/// An interface that the object must have: raises `whenLacking` when it does not, or when there is no object.
template <class Interface>
ComPtr<Interface> goQuery(IUnknown* object, HRESULT whenLacking = E_POINTER)
{
    ComPtr<Interface> answer = goTryQuery<Interface>(object);
    if (!answer)
        _com_issue_error(whenLacking);
    return answer;
}
