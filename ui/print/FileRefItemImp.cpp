#include "ui/print/FileRefItemImp.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/sdk/FileRefTree.h"
#include "platform/win/Text.h"
#include "ui/print/PrintUIDlg.h"
#include "ui/print/PrintUIPos.h"

namespace
{
constexpr long kItemTag = 1234;

/// Puts what `make` gives into an out argument.
template <class Answer, class Make>
HRESULT glAnswer(Answer* answer, Make make)
{
    return answer ? glGuard([&] { *answer = make(); }) : E_POINTER;
}

HRESULT glAnswerNumber(VARIANT* answer, long number)
{
    return glAnswer(answer, [=] { return _variant_t(number).Detach(); });
}
} // namespace

HRESULT FileRefItemImp::mzlMakePosition(const FileInfoList& files, IUnknown** position)
{
    if (!position)
        return E_INVALIDARG;
    *position = nullptr;
    return glGuard([&] { return goMakeRef<PrintUIPos>(files)->QueryInterface(IID_PPV_ARGS(position)); });
}

HRESULT FileRefItemImp::mzlMakeNextItem(IUnknown* position, PrintUIDlg& dialog, IFileRefItem** item)
{
    if (!position || !item)
        return E_INVALIDARG;
    *item = nullptr;
    return glGuard([&] {
        const RefPtr<FileInfo> file = goQuery<IPrintUIPos>(position, E_NOINTERFACE)->moTakeNext();
        return file ? goMakeRef<FileRefItemImp>(file, dialog)->QueryInterface(IID_PPV_ARGS(item)) : S_FALSE;
    });
}

HRESULT FileRefItemImp::mlGetChildPosition(IUnknown** position)
{
    return mzlMakePosition(moFile->moReferences, position);
}

HRESULT FileRefItemImp::mlGetParentPosition(IUnknown** position)
{
    return mzlMakePosition(moFile->moDrawings, position);
}

HRESULT FileRefItemImp::mlGetNextChild(IUnknown* position, IFileRefItem** item)
{
    return mzlMakeNextItem(position, moDialog, item);
}

HRESULT FileRefItemImp::mlGetNextReference(IUnknown* position, IFileRefItem** item, long* quantity)
{
    if (!quantity)
        return E_INVALIDARG;
    *quantity = 1;
    return mlGetNextChild(position, item);
}

HRESULT FileRefItemImp::mlGetStatus(long* kind, long* value, BSTR* text)
{
    if (!kind || !value)
        return E_POINTER;
    const bool hasMessage = !moFile->moMessage.empty();
    *kind = hasMessage ? kZvrTreeStatusMessage : kZvrTreeStatusNone;
    *value = moFile->mlState;
    return glAnswer(text, [&] { return hasMessage ? goAllocBstr(moFile->moMessage) : nullptr; });
}

HRESULT FileRefItemImp::mlGetName(BSTR* name)
{
    return glAnswer(name, [&] { return goAllocBstr(moFile->moName); });
}

HRESULT FileRefItemImp::mlGetFolderPath(BSTR* path)
{
    return glAnswer(path, [&] { return goAllocBstr(moFile->moFolderPath); });
}

HRESULT FileRefItemImp::mlGetCheck(long column, long* checked, long* hasCheck)
{
    if (!checked || !hasCheck)
        return E_POINTER;
    *hasCheck = column == ZvrTreeCol_Check && moFile->moMessage.empty();
    *checked = *hasCheck && moFile->mbChecked;
    return S_OK;
}

HRESULT FileRefItemImp::mlSetCheck(long column, long value)
{
    if (column == ZvrTreeCol_Check)
        moFile->mbChecked = value != 0;
    return glGuard([&] {
        moDialog.mvUpdateTotal();
        return S_ZVR_REFRESH_CHECKS;
    });
}

HRESULT FileRefItemImp::mlGetId(long kind, long* id)
{
    return glAnswer(id,
                    [&] { return kind == kZvrTreeAttachedVersion ? moFile->mlAttachedVersion : moFile->mlVersion; });
}

HRESULT FileRefItemImp::mlGetItemId(BSTR* id)
{
    return glAnswer(id, [&] { return goAllocBstr(goFormat(L"%p", this)); });
}

HRESULT FileRefItemImp::mlGetProperty(long propertyId, VARIANT* value)
{
    const bool isCustom = moFile->mlFlags & ZvrRet_CustomReference;
    switch (propertyId)
    {
    case kZvrTreeConfiguration:
        return glAnswer(value, [&] { return goTextVariant(moFile->moConfiguration).Detach(); });
    case kZvrTreeReferenceKind:
        return glAnswerNumber(value, isCustom ? kZvrTreeCustomReference : kZvrTreeDocumentReference);
    case kZvrTreeItemTag:
        return glAnswerNumber(value, kItemTag);
    default:
        return E_NOTIMPL;
    }
}

HRESULT FileRefItemImp::mlGetIcon(VARIANT* icon)
{
    return moFile->mlFlags & ZvrRet_VirtualComponent ? glAnswerNumber(icon, kZvrTreeVirtualComponentIcon) : E_NOTIMPL;
}
