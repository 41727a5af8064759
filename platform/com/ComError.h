#pragma once

#include "platform/com/ComPtr.h"

#include <string>
#include <type_traits>

/// An error-information object with this description; null when none can be made.
ComPtr<IErrorInfo> goCreateErrorInfo(const std::wstring& description);

[[noreturn]] void gvThrowComError(HRESULT result);
[[noreturn]] void gvThrowComError(HRESULT result, const std::wstring& description);

/// Raises a failure as a COM error, and passes a success code through.
inline HRESULT glCheck(HRESULT result)
{
    if (FAILED(result))
        gvThrowComError(result);
    return result;
}

/// The calling thread's last Windows error, as a failure code.
HRESULT glLastError();

/// The HRESULT that stands for the exception being handled. For use in a catch block only.
HRESULT glCaughtResult() noexcept;

/// The boundary that no exception crosses: the body's own HRESULT (S_OK when it has none), or that of what it raised.
template <class Body>
HRESULT glGuard(Body&& body) noexcept
{
    try
    {
        if constexpr (std::is_void_v<decltype(body())>)
            return body(), S_OK;
        else
            return body();
    }
    catch (...)
    {
        return glCaughtResult();
    }
}
