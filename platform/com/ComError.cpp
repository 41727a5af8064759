#include "platform/com/ComError.h"

#include <new>

ComPtr<IErrorInfo> goCreateErrorInfo(const std::wstring& description)
{
    ComPtr<ICreateErrorInfo> creator;
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(CreateErrorInfo(&creator)) &&
        SUCCEEDED(creator->SetDescription(const_cast<wchar_t*>(description.c_str()))))
        creator->QueryInterface(__uuidof(IErrorInfo), reinterpret_cast<void**>(&info));
    return info;
}

void gvThrowComError(HRESULT result)
{
    throw _com_error(result);
}

void gvThrowComError(HRESULT result, const std::wstring& description)
{
    throw _com_error(result, goCreateErrorInfo(description).Detach());
}

HRESULT glLastError()
{
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

HRESULT glCaughtResult() noexcept
{
    try
    {
        throw;
    }
    catch (const _com_error& error)
    {
        return error.Error();
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_FAIL;
    }
}
