#include "standin/vault/Arrays.h"

#include "platform/com/ComError.h"
#include "standin/vault/Errors.h"

namespace standin
{
UniqueArray goMakeArray(VARTYPE type, size_t count, IRecordInfo* record)
{
    UniqueArray array(SafeArrayCreateVectorEx(type, 0, static_cast<ULONG>(count), record));
    gvRequire(array != nullptr, E_OUTOFMEMORY);
    return array;
}

UniqueArray goMakeRecordArray(REFGUID record, size_t count)
{
    ComPtr<IRecordInfo> info;
    glCheck(glGetHostRecordInfo(record, &info));
    return goMakeArray(VT_RECORD, count, info);
}

void gvCheckRecordArray(SAFEARRAY* array, REFGUID record)
{
    gvRequire(array && array->cDims == 1, E_INVALIDARG);
    gvRequire(array->cLocks == 0, DISP_E_ARRAYISLOCKED);

    ComPtr<IRecordInfo> info;
    GUID actual;
    glCheck(SafeArrayGetRecordInfo(array, &info));
    glCheck(info->GetGuid(&actual));
    gvRequire(actual == record, E_INVALIDARG);
}
} // namespace standin
