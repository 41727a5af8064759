#include "core/util/SafeArrayWrapper.h"

#include "platform/win/ScopeGuard.h"

#include <algorithm>
#include <utility>

namespace
{
// What the thread already knows about a failure says more than a general description.
void gvCheckArrayCall(HRESULT result, const wchar_t* description)
{
    if (SUCCEEDED(result))
        return;
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) == S_OK)
        throw _com_error(result, info.Detach());
    gvThrowComError(result, description);
}

size_t glCountElements(SAFEARRAY* array)
{
    LONG lower = 0;
    LONG upper = 0;
    gvCheckArrayCall(SafeArrayGetLBound(array, 1, &lower), L"Could not get lower bound of array");
    gvCheckArrayCall(SafeArrayGetUBound(array, 1, &upper), L"Could not get upper bound of array");
    return std::max(upper - lower + 1, 0L);
}
} // namespace

void SafeArrayHolder::mvCreate(VARTYPE elementType, size_t count, void* typeInformation)
{
    SAFEARRAY* array = SafeArrayCreateVectorEx(elementType, 0, static_cast<ULONG>(count), typeInformation);
    if (!array)
        gvThrowComError(E_OUTOFMEMORY, L"SafeArrayCreateVectorEx failed.");
    mvAttach(array);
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
    if (mlCount > 0)
        gvCheckArrayCall(SafeArrayAccessData(array, &moData), L"Could not lock safe array.");
    giveUp.mvDismiss();
}

void SafeArrayHolder::mvReset() noexcept
{
    SAFEARRAY* array = moDetach();
    if (array && mbOwned)
        SafeArrayDestroy(array);
}
