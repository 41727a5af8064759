#pragma once

#include <windows.h>

/// For its scope, what this program calls through its import table of one function of a system DLL goes to
/// `replacement` instead; the DLL's own callers, and other DLLs, are left alone. For a failure that a test cannot bring
/// about otherwise, such as a thread that cannot be made.
class ImportDetour
{
public:
    ImportDetour(const char* dll, const char* function, const void* replacement);
    ImportDetour(const ImportDetour&) = delete;
    ImportDetour& operator=(const ImportDetour&) = delete;
    ~ImportDetour();

private:
    static void mzvWrite(const void** slot, const void* value);

    const void** mpSlot = nullptr;
    const void* mpOriginal = nullptr;
};
