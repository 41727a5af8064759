#include "core/task/HostErrorText.h"

#include "core/task/HostErrorTable.h"
#include "core/task/Translation.h"
#include "core/util/Lst.h"
#include "platform/com/Variant.h"
#include "platform/sdk/Vault.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

#include <algorithm>

namespace
{
enum e_specialCode : std::uint32_t
{
    kCannotOpenDatabase = 0x80040206,
    kDatabaseAccess = 0x80040207,
    kServerNotFound = 0x80040220,
    kServerCannotOpenDatabase = 0x80040221,
    kDataSourceNotFound = 0x80040222,
    kUnsupportedSqlServer = 0x8004027C,
    kNoFormatRouter = 0x8004027D,
    kUnsupportedOs = 0x800402D3,
    kUpdatedForPlatform = 0x80040312
};

struct CodeRange
{
    std::uint32_t mlFirst;
    std::uint32_t mlLast;

    bool mbHolds(std::uint32_t code) const { return code >= mlFirst && code <= mlLast; }
};

constexpr CodeRange kInternetErrors{0x80072EE0, 0x80072FA0};
constexpr CodeRange kRevisionControlErrors{0x80040432, 0x800404C4};
constexpr std::uint32_t kDispatchErrorBase = 0x80040200;
constexpr CodeRange kDispatchErrors{kDispatchErrorBase + 1, 0x8004FFFF};

/// These texts are the host's own, so its language component translates them, not the string library.
std::wstring goAskHost(const TranslatedText& text)
{
    ComPtr<IZvrLanguage> language;
    Bstr translation;
    const bool translated = SUCCEEDED(language.CreateInstance(CLSID_ZvrLanguage, nullptr, CLSCTX_INPROC_SERVER)) &&
                            language->mlInit(Bstr(L"Vextor Tessor"), Bstr(text.moModule)) == S_OK &&
                            SUCCEEDED(language->mlGetText(text.mlNumber, Bstr(text.moSection), translation.moOut())) &&
                            SysStringLen(translation) > 0;
    return translated ? translation.moText() : text.moEnglish;
}

std::wstring goGetErrorMessage(int number, const wchar_t* english)
{
    return goAskHost({number, english, L"ErrorCodes", L"ZvrInterface"});
}

std::wstring goGetDatabaseMessage(int number, const wchar_t* english)
{
    return goAskHost({number, english, L"Error Messages", L"Database"});
}

std::wstring goGetUnsupportedSqlServerText()
{
    return goGetErrorMessage(183, L"The SQL Server version is not supported by Marlune.") + L"\n\n" +
           goGetErrorMessage(196, L"Supported versions:") +
           L"\n  SQL Server 2019 or later.\n  For SQL Server 2019 Cumulative Update 22 or later.";
}

Lst<_bstr_t> goGetSupportedOsList()
{
    Lst<_bstr_t> systems;
    systems.mvAddTail(L"Windows XP Service Pack 2");
    systems.mvAddTail(L"Windows Server 2003 Service Pack 1");
    return systems;
}

std::wstring goGetUnsupportedOsText()
{
    std::wstring text = goGetErrorMessage(
        274, L"The operating system version is not supported\nThe following is the minimum requirement:");
    for (const _bstr_t& system : goGetSupportedOsList())
        text.append(L"\n").append(system);
    return text;
}

std::wstring goGetWinInetErrorText(int number)
{
    static constexpr std::pair<int, const wchar_t*> kTexts[] = {
        {12007, L"The server name could not be resolved."},
        {12029, L"The attempt to connect to the server failed."},
        {12030, L"The connection with the server has been terminated."},
        {12031, L"The connection with the server has been reset."},
        {12163, L"The Internet connection has been lost"},
    };
    for (const auto& [known, text] : kTexts)
        if (known == number)
            return text;
    return goFormat(L"A WinINet error occured (code=%d).", number);
}

std::wstring goGetSystemErrorText(std::uint32_t code)
{
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (const Unique<wchar_t*, &LocalFree> message{buffer})
        return goTrimRight(message.get(), L"\r\n");
    if (kDispatchErrors.mbHolds(code))
        return goFormat(L"IDispatch error #%d", code - kDispatchErrorBase);
    return goFormat(L"Unknown error 0x%0lX", code);
}

std::wstring goGetOrdinaryErrorText(std::uint32_t code)
{
    const std::span<const HostError> rows = goGetHostErrors();
    if (const auto row = std::ranges::find(rows, code, &HostError::mlCode); row != rows.end())
        return goGetErrorMessage(row->mlNumber, row->moEnglish);
    if (kInternetErrors.mbHolds(code))
        return goGetWinInetErrorText(HRESULT_CODE(code));
    if (kRevisionControlErrors.mbHolds(code))
        return goFormat(L"Archive server revision control error %d (0x0%X)", code - kRevisionControlErrors.mlFirst,
                        code);
    return goGetSystemErrorText(code);
}
} // namespace

std::wstring goGetHostErrorText(HRESULT code)
{
    switch (static_cast<std::uint32_t>(code))
    {
    case kServerNotFound:
    case kDataSourceNotFound:
        return goGetDatabaseErrorText(code);
    case kUnsupportedSqlServer:
        return goGetUnsupportedSqlServerText();
    case kNoFormatRouter:
        return L"E_ZVR_GET_ZVRFORMATROUTER";
    case kUnsupportedOs:
        return goGetUnsupportedOsText();
    case kUpdatedForPlatform:
        return goAskHost(
            {388, L"Vextor file is updated for compatibility with the Nexaplat platform.", L"TS", L"RefDlg"});
    default:
        return goGetOrdinaryErrorText(code);
    }
}

std::wstring goGetDatabaseErrorText(HRESULT code)
{
    switch (static_cast<std::uint32_t>(code))
    {
    case kServerNotFound:
        return goGetDatabaseMessage(207, L"The Vextor Tessor Database Server cannot be found.\n"
                                         L"Make Sure the service is installed and started.");
    case kCannotOpenDatabase:
    case kServerCannotOpenDatabase:
        return goGetDatabaseMessage(208, L"The database could not be opened.");
    case kDataSourceNotFound:
        return goGetDatabaseMessage(209, L"The ODBC data source was not found.");
    default:
        return goGetOrdinaryErrorText(kDatabaseAccess);
    }
}
