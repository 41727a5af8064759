#pragma once

#include "core/util/Lst.h"
#include "platform/com/ComObject.h"
#include "platform/sdk/Vault.h"

#include <string>

/// Answers the host's questions during a batch get, and collects the errors that it reports.
class CZvrManagerGetOpCallbackImpl : public ComObject<IZvrGetOpCallback>
{
public:
    CZvrManagerGetOpCallbackImpl(IZvrVault5* vault, const std::wstring& computerName)
        : moComputerName(computerName), moVault(vault)
    {
    }

    /// Raises the code of the first error that the host reported, if it reported any; E_FAIL for a code that is no
    /// failure.
    void mvRaiseFirstError() const;

    STDMETHODIMP mlOnBegin(long) override { return S_OK; }
    STDMETHODIMP mlAskToContinue(long, long, BSTR, VARIANT_BOOL* answer) override;
    STDMETHODIMP mlOnStep(long) override { return S_OK; }
    STDMETHODIMP mlOnEnd() override { return S_OK; }
    STDMETHODIMP mlAskToReplaceLocalFile(long, BSTR path, VARIANT_BOOL* answer) override;
    STDMETHODIMP mlReportError(long fileId, BSTR, long code, BSTR, VARIANT_BOOL* retry) override;

private:
    struct ReportedError
    {
        long mlFileId;
        HRESULT mlCode;
    };

    Lst<ReportedError> moErrors;
    const std::wstring& moComputerName;
    ComPtr<IZvrVault5> moVault;
};
