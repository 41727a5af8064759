#include "standin/vba/FileStatements.h"

#include "platform/win/Text.h"
#include "standin/vba/Runtime.h"

#include <algorithm>

namespace vba
{
namespace
{
constexpr short kHighestFileNumber = 255;
constexpr long kZoneWidth = 14;

/// A number is printed with room for its sign before it and a blank after it; a date, a text or a truth value as it
/// stands.
std::wstring goPrinted(const Value& item)
{
    if (item.vt == VT_NULL)
        return L"Null";
    std::wstring text = goAsText(item);
    if (item.vt == VT_BSTR || item.vt == VT_BOOL || item.vt == VT_EMPTY || item.vt == VT_DATE)
        return text;
    return (text.starts_with(L'-') ? L"" : L" ") + text + L" ";
}

/// What Print writes for the piece, when the line stands at the column.
std::wstring goPrintedPiece(PrintPiece piece, const Value& operand, long column)
{
    const auto blanks = [](long count) { return std::wstring(size_t(std::max(count, 0L)), L' '); };
    switch (piece)
    {
    case PrintPiece::kItem:
        return goPrinted(operand);
    case PrintPiece::kNextZone:
        return blanks(kZoneWidth - (column - 1) % kZoneWidth);
    case PrintPiece::kTab: {
        const long wanted = std::max(glAsLong(operand), 1L);
        return column > wanted ? L"\r\n" + blanks(wanted - 1) : blanks(wanted - column);
    }
    case PrintPiece::kSpaces:
        return blanks(glAsLong(operand));
    default:
        return L"\r\n";
    }
}

/// The column after the text, which a line end in it starts again.
long glColumnAfter(const std::wstring& text, long column)
{
    const size_t lineEnd = text.find_last_of(L"\r\n");
    return lineEnd == std::wstring::npos ? column + long(text.size()) : long(text.size() - lineEnd);
}

ErrorNumber glOpenFailure(DWORD error)
{
    switch (error)
    {
    case ERROR_PATH_NOT_FOUND:
        return kPathNotFound;
    case ERROR_INVALID_NAME:
        return kBadFileNumber;
    case ERROR_SHARING_VIOLATION:
        return kPermissionDenied;
    default:
        return kFileAccessError;
    }
}
} // namespace

Value goFreeFile(const Call& call)
{
    for (short number = 1; number <= kHighestFileNumber; ++number)
    {
        if (!call.moRuntime.moOpenFiles.contains(number))
            return number;
    }
    gvRaise(kTooManyFiles);
}

Value goOpenFile(const Call& call)
{
    const std::wstring path = call.moText(0);
    const bool append = gbIsTrue(call[1]);
    const long number = call.mlNumber(2);
    if (number < 1 || number > kHighestFileNumber)
        gvRaise(kBadFileNumber);
    if (call.moRuntime.moOpenFiles.contains(number))
        gvRaise(kFileAlreadyOpen);

    UniqueHandle file = goOwnFile(CreateFileW(path.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE, FILE_SHARE_READ,
                                              nullptr, append ? OPEN_ALWAYS : CREATE_ALWAYS, 0, nullptr));
    if (!file)
        gvRaise(glOpenFailure(GetLastError()));
    call.moRuntime.moOpenFiles.emplace(number, OpenFile{std::move(file)});
    return {};
}

Value goPrintToFile(const Call& call)
{
    const auto file = call.moRuntime.moOpenFiles.find(call.mlNumber(0));
    if (file == call.moRuntime.moOpenFiles.end())
        gvRaise(kBadFileNumber);

    long& column = file->second.mlColumn;
    std::wstring text;
    for (size_t index = 1; index + 1 < call.moArguments.size(); index += 2)
    {
        const std::wstring piece = goPrintedPiece(PrintPiece(call.mlNumber(index)), call[index + 1], column);
        column = glColumnAfter(piece, column);
        text += piece;
    }
    const std::string bytes = goToBytes(text, CP_ACP);
    DWORD written = 0;
    if (!WriteFile(file->second.moHandle.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr))
        gvRaise(kFileAccessError);
    return {};
}

Value goCloseFiles(const Call& call)
{
    if (call.moArguments.empty())
        call.moRuntime.moOpenFiles.clear();
    for (const Value& number : call.moArguments)
        call.moRuntime.moOpenFiles.erase(glAsLong(number));
    return {};
}
} // namespace vba
