#include "core/util/SafeArrayWrapper.h"

#include "platform/win/ScopeGuard.h"

#include <algorithm>
#include <utility>

namespace
{
// What the thread already knows about a failure says more than a general description.
void gvCheckArrayCall(HRESULT result, const wchar_t* description = nullptr)
{
    if (SUCCEEDED(result))
        return;
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) == S_OK)
        throw _com_error(result, info.Detach());
    if (description)
        gvThrowComError(result, description);
    gvThrowComError(result);
}

size_t glCountElements(SAFEARRAY* array)
{
    LONG lower = 0;
    LONG upper = 0;
    gvCheckArrayCall(SafeArrayGetLBound(array, 1, &lower));
    gvCheckArrayCall(SafeArrayGetUBound(array, 1, &upper));
    return std::max(upper - lower + 1, 0L);
}

/// The elements, locked; none for an empty array, which has nothing to lock.
void* goLockData(SAFEARRAY* array, size_t count)
{
    void* data = nullptr;
    if (count > 0)
        gvCheckArrayCall(SafeArrayAccessData(array, &data), L"Could not lock safe array.");
    return data;
}
} // namespace

void SafeArrayHolder::mvCreate(VARTYPE elementType, size_t count, void* typeInformation)
{
    SAFEARRAY* array = SafeArrayCreateVectorEx(elementType, 0, static_cast<ULONG>(count), typeInformation);
    if (!array)
        gvThrowComError(E_OUTOFMEMORY, L"SafeArrayCreateVectorEx failed.");

    // The array held until now goes only once the new one is ready: a failure leaves the wrapper as it was.
    ScopeGuard destroy([array] { SafeArrayDestroy(array); });
    void* data = goLockData(array, count);
    destroy.mvDismiss();
    mvReset();
    mbOwned = true;
    moArray = array;
    moData = data;
    mlCount = count;
}

void SafeArrayHolder::mvCreateRecordsOf(REFGUID record, size_t count)
{
    ComPtr<IRecordInfo> info;
    const HRESULT result = glGetHostRecordInfo(record, &info);
    if (FAILED(result))
        gvThrowComError(result, L"Couldn't get record info from guids.");
    mvCreate(VT_RECORD, count, info.GetInterfacePtr());
}

SAFEARRAY* SafeArrayHolder::moDetach() noexcept
{
    if (std::exchange(moData, nullptr))
        SafeArrayUnaccessData(moArray);
    mlCount = 0;
    return std::exchange(moArray, nullptr);
}

void SafeArrayHolder::mvHold(SAFEARRAY* array, bool owned)
{
    // A call may return the very array that is held, which must then survive the reset.
    mbOwned = mbOwned && array != moArray;
    mvReset();
    moArray = array;
    mbOwned = owned;
    if (!array)
        return;

    ScopeGuard giveUp([this] { mvReset(); });
    mlCount = glCountElements(array);
    moData = goLockData(array, mlCount);
    giveUp.mvDismiss();
}

void SafeArrayHolder::mvReset() noexcept
{
    SAFEARRAY* array = moDetach();
    if (array && mbOwned)
        SafeArrayDestroy(array);
}
