#include "tests/support/vault/Spellings.h"

#include "platform/win/Text.h"

#include <windows.h>

#include <algorithm>

namespace
{
constexpr size_t kPathLimit = MAX_PATH;

std::wstring goShortForm(const std::wstring& path)
{
    std::wstring text(GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), text.data(), static_cast<DWORD>(text.size()));
    return text.substr(0, length);
}

// As many steps into a folder and back out as take the path past the limit.
std::wstring goPastTheLimit(const std::wstring& folder)
{
    std::wstring path = folder;
    while (path.size() <= kPathLimit)
        path += LR"(\step\..)";
    return path;
}
} // namespace

std::vector<Spelling> goSpellingsOf(const std::wstring& folder, const std::wstring& link,
                                    const std::wstring& linkedFolder)
{
    std::wstring forward = folder;
    std::ranges::replace(forward, L'\\', L'/');
    return {
        {L"verbatim prefix", LR"(\\?\)" + folder},
        {L"device prefix", LR"(\\.\)" + folder},
        {L"native prefix", LR"(\??\)" + folder},
        {L"short form", goShortForm(folder)},
        {L"link", link + folder.substr(linkedFolder.size())},
        {L"past the limit", goPastTheLimit(folder)},
        {L"forward slashes", forward},
        {L"capitals", goToUpper(folder)},
    };
}
