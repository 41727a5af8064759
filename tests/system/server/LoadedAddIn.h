#pragma once

#include "tests/support/vault/VaultFixture.h"

/// The add-in as a host gets it: from the registered DLL, by its ProgID.
class LoadedAddIn : public VaultFixture
{
protected:
    static ComPtr<IZvrAddIn5> mzoCreate()
    {
        ComPtr<IZvrAddIn5> addIn;
        glCheck(addIn.CreateInstance(L"VXTaskAddIn.VXTaskAddIn", nullptr, CLSCTX_INPROC_SERVER));
        return addIn;
    }

    /// Sends a command that names no task, which its handler has done with at once.
    HRESULT mlSendWithoutTask(long type)
    {
        standin::Command command(type, moVaultObject, nullptr);
        return moAddIn->mlHandleCommand(&command, moFiles.moInOut());
    }

    standin::Selection moFiles;
    ComPtr<IZvrAddIn5> moAddIn = mzoCreate();
};
