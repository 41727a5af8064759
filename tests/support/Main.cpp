#include "platform/com/ComPtr.h"
#include "platform/win/ScopeGuard.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

int main(int argumentCount, char** arguments)
{
    testing::InitGoogleMock(&argumentCount, arguments);

    // Tests that link the layers have no delay-load hook to find the in-house libraries for them.
    SetDllDirectoryW(goBuiltPath(LR"(programs\vault)").c_str());

    if (FAILED(OleInitialize(nullptr)))
        return 1;
    const ScopeGuard uninitialize([] { OleUninitialize(); });
    return RUN_ALL_TESTS();
}
