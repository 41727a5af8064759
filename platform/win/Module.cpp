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

std::string_view goGetResource(const wchar_t* type, int id)
{
    const HMODULE module = ghThisModule();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    const HGLOBAL data = resource ? LoadResource(module, resource) : nullptr;
    if (!data)
        return {};
    return {static_cast<const char*>(LockResource(data)), SizeofResource(module, resource)};
}
