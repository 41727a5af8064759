#include "tests/support/ImportDetour.h"

#include "platform/com/ComError.h"

#include <cstring>

namespace
{
template <class Pointer>
Pointer goAt(BYTE* image, DWORD offset)
{
    return reinterpret_cast<Pointer>(image + offset);
}
} // namespace

ImportDetour::ImportDetour(const char* dll, const char* function, const void* replacement)
{
    auto* image = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* headers = goAt<const IMAGE_NT_HEADERS*>(image, goAt<const IMAGE_DOS_HEADER*>(image, 0)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* entry = goAt<const IMAGE_IMPORT_DESCRIPTOR*>(image, imports.VirtualAddress); entry->Name != 0; ++entry)
    {
        if (_stricmp(goAt<const char*>(image, entry->Name), dll) != 0)
            continue;
        const auto* names = goAt<const IMAGE_THUNK_DATA*>(image, entry->OriginalFirstThunk);
        auto* slots = goAt<IMAGE_THUNK_DATA*>(image, entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName = goAt<const IMAGE_IMPORT_BY_NAME*>(image, static_cast<DWORD>(names->u1.AddressOfData));
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0)
                continue;
            mpSlot = reinterpret_cast<const void**>(&slots->u1.Function);
            mpOriginal = *mpSlot;
            mzvWrite(mpSlot, replacement);
            return;
        }
    }
    gvThrowComError(E_INVALIDARG, L"This program does not import that function.");
}

ImportDetour::~ImportDetour()
{
    mzvWrite(mpSlot, mpOriginal);
}

void ImportDetour::mzvWrite(const void** slot, const void* value)
{
    DWORD protection = 0;
    VirtualProtect(static_cast<void*>(slot), sizeof(*slot), PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(static_cast<void*>(slot), sizeof(*slot), protection, &protection);
}
