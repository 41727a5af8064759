#include "vault/GetCallback.h"

#include "core/task/VaultQueries.h"
#include "platform/com/Variant.h"
#include "platform/win/Text.h"

void CZvrManagerGetOpCallbackImpl::mvRaiseFirstError() const
{
    if (moErrors.mlGetCount() == 0)
        return;
    // A report is a failure whatever its code says. Raised as it is, a success code would end the run as done, and 1
    // as cancelled, both without a word and with files missing.
    const HRESULT code = moErrors.begin()->mlCode;
    gvThrowComError(FAILED(code) ? code : E_FAIL);
}

STDMETHODIMP CZvrManagerGetOpCallbackImpl::mlAskToContinue(long, long, BSTR, VARIANT_BOOL* answer)
{
    if (!answer)
        return E_POINTER;
    *answer = VARIANT_TRUE;
    return S_OK;
}

// A file that is checked out on this computer holds someone's work, which the vault's copy must not overwrite.
STDMETHODIMP CZvrManagerGetOpCallbackImpl::mlAskToReplaceLocalFile(long, BSTR path, VARIANT_BOOL* answer)
{
    if (!answer)
        return E_POINTER;
    return glGuard([&] {
        const VaultEntry entry = goLookUpFile(moVault, goText(path));
        if (FAILED(entry.mlResult) || !entry.moFile)
            return;
        Bstr computer;
        const bool isKnown = SUCCEEDED(entry.moFile->mlGetCheckOutComputer(computer.moOut()));
        *answer = glVariantBool(isKnown && !gbEqualNoCase(computer.moText(), moComputerName));
    });
}

STDMETHODIMP CZvrManagerGetOpCallbackImpl::mlReportError(long fileId, BSTR, long code, BSTR, VARIANT_BOOL* retry)
{
    if (!retry)
        return E_POINTER;
    *retry = VARIANT_FALSE;
    return glGuard([&] { moErrors.mvAddTail({fileId, code}); });
}
