#include "ui/common/InstalledVersions.h"

#include "platform/win/Text.h"

#include <msi.h>

#include <algorithm>
#include <optional>

namespace
{
constexpr wchar_t kProductFamily[] = L"Vextor";
constexpr std::wstring_view kPlatform = L"x64";
constexpr const wchar_t* kReleaseKinds[] = {L"SP", L"Alpha", L"Beta", L"Pre"};
constexpr long kOldestYear = 2008;

/// Takes off what stands before the first blank. A text without a blank stays whole, and the word is then empty.
std::wstring goTakeWord(std::wstring& text)
{
    const size_t blank = text.find(L' ');
    if (blank == std::wstring::npos)
        return {};
    std::wstring word = text.substr(0, blank);
    text = goTrim(text.substr(blank));
    return word;
}

// The application is named like "Vextor 2020 SP03" or "Vextor 2012 x64 Edition Beta1"; its tools and language packs
// have other words behind the year.
std::optional<CadVersion> goParseProductName(std::wstring name)
{
    if (!gbEqualNoCase(goTakeWord(name), kProductFamily))
        return std::nullopt;

    const std::wstring yearText = goTakeWord(name);
    if (gbStartsWithNoCase(name, kPlatform))
    {
        name = goTrim(name.substr(kPlatform.size()));
        goTakeWord(name);
    }

    const long year = std::wcstol(yearText.c_str(), nullptr, 10);
    if (year < kOldestYear || std::ranges::none_of(kReleaseKinds, [&](auto kind) { return name.starts_with(kind); }))
        return std::nullopt;
    return CadVersion{goCadVersionTitle(yearText), year};
}
} // namespace

std::wstring goCadVersionTitle(const std::wstring& year)
{
    return kProductFamily + (L' ' + year);
}

std::vector<std::wstring> goGetInstalledProductNames()
{
    std::vector<std::wstring> names;
    wchar_t product[MAX_GUID_CHARS + 1];
    for (DWORD index = 0; MsiEnumProductsW(index, product) == ERROR_SUCCESS; ++index)
    {
        wchar_t name[MAX_PATH];
        DWORD size = MAX_PATH;
        if (MsiGetProductInfoW(product, L"ProductName", name, &size) == ERROR_SUCCESS)
            names.emplace_back(name);
    }
    return names;
}

std::vector<CadVersion> goFindCadVersions(const std::vector<std::wstring>& productNames)
{
    std::vector<CadVersion> versions;
    for (const std::wstring& name : productNames)
    {
        const std::optional<CadVersion> version = goParseProductName(name);
        const auto covers = [&](const CadVersion& known) {
            return gbStartsWithNoCase(known.moTitle, version->moTitle);
        };
        if (version && std::ranges::none_of(versions, covers))
            versions.push_back(*version);
    }
    return versions;
}
