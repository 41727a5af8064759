#include "platform/win/Module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HMODULE ghThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring goModulePath(HMODULE module)
{
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    path.shrink_to_fit();
    return path;
}
