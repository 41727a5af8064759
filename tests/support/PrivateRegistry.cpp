#include "tests/support/PrivateRegistry.h"

#include "platform/com/ComError.h"
#include "platform/win/Text.h"

namespace
{
void gvCheckStatus(LSTATUS status)
{
    glCheck(HRESULT_FROM_WIN32(status));
}

UniqueKey goCreateKey(const std::wstring& path)
{
    HKEY key = nullptr;
    gvCheckStatus(RegCreateKeyW(HKEY_CURRENT_USER, path.c_str(), &key));
    return UniqueKey(key);
}

// Wine's GetComputerName reads the registry, and would fail on an empty one.
void gvCopyComputerName(HKEY machine)
{
    constexpr wchar_t kKey[] = LR"(System\CurrentControlSet\Control\ComputerName\ActiveComputerName)";
    gvSetRegistryText(machine, kKey, L"ComputerName",
                      goGetRegistryText(HKEY_LOCAL_MACHINE, kKey, L"ComputerName").value());
}
} // namespace

PrivateRegistry::PrivateRegistry() : moPath(goFormat(LR"(Software\VXTaskAddIn Tests\%lu)", GetCurrentProcessId()))
{
    RegDeleteTreeW(HKEY_CURRENT_USER, moPath.c_str());
    const UniqueKey user = goCreateKey(moPath + L"\\User");
    const UniqueKey machine = goCreateKey(moPath + L"\\Machine");
    gvCopyComputerName(machine.get());
    gvCheckStatus(RegOverridePredefKey(HKEY_CURRENT_USER, user.get()));
    gvCheckStatus(RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.get()));
}

PrivateRegistry::~PrivateRegistry()
{
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, moPath.c_str());
}
