#pragma once

#include "core/util/RefObj.h"
#include "platform/sdk/Vault.h"

/// Answers the host's questions during a check-in that nobody attends.
class CheckInCallback final : public RefObj, public IZvrUnlockOpCallback
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** answer) override;
    STDMETHODIMP_(ULONG) AddRef() override { return mlAddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return mlRelease(); }

    STDMETHODIMP mlOnBegin(long) override { return S_OK; }
    STDMETHODIMP mlOnStep(long) override { return S_OK; }
    STDMETHODIMP mlOnFile(BSTR) override { return S_OK; }
    STDMETHODIMP mlOnEnd() override { return S_OK; }
    STDMETHODIMP mlAsk(long message, long, long, BSTR, BSTR, long* answer) override;
};
