#include "standin/document/Record.h"

#include "platform/win/Files.h"
#include "platform/win/Text.h"

std::wstring goJoinList(const std::vector<std::wstring>& entries)
{
    return goJoin(entries, L"|");
}

std::string goFormatRecord(const Record& record)
{
    std::wstring text;
    for (const auto& [key, value] : record)
        text += key + L"=" + goJoinList(goSplit(value, L"\r\n")) + L"\n";
    return goToBytes(text + L"\n", CP_UTF8);
}

std::vector<Record> goReadRecords(const std::wstring& path)
{
    const std::wstring text = goFromBytes(goReadFile(path).value_or(""), CP_UTF8);
    std::vector<Record> records;
    for (size_t start = 0, end = 0; (end = text.find(L"\n\n", start)) != std::wstring::npos; start = end + 2)
    {
        Record& record = records.emplace_back();
        for (const std::wstring& line : goSplit(std::wstring_view(text).substr(start, end - start), L"\n"))
            record.insert(goSplitOnce(line, L'='));
    }
    return records;
}

std::vector<Record> goReadJournal(const std::wstring& path, std::wstring_view event)
{
    std::vector<Record> records;
    for (Record& record : goReadRecords(path))
        if (const auto entry = record.extract(L"event"); entry && entry.mapped() == event)
            records.push_back(std::move(record));
    return records;
}

std::pair<std::wstring, std::wstring> goSplitOnce(std::wstring_view text, wchar_t separator)
{
    const size_t position = text.find(separator);
    if (position == std::wstring_view::npos)
        return {std::wstring(text), {}};
    return {std::wstring(text.substr(0, position)), std::wstring(text.substr(position + 1))};
}
