#include "standin/cad/Journal.h"

#include "platform/com/ComError.h"
#include "platform/win/Handles.h"
#include "standin/machine/Programs.h"

void gvAppendToJournal(const std::wstring& event, Record record)
{
    const std::wstring path = goGetEnvironment(kCadJournalVariable);
    record[L"event"] = event;
    if (!path.empty() && !gbWriteRecord(path, record, FILE_APPEND_DATA, OPEN_ALWAYS))
        gvThrowComError(glLastError(), L"The journal cannot be written: " + path);
}

std::vector<Record> goReadOwnJournal(std::wstring_view event)
{
    return goReadJournal(goGetEnvironment(kCadJournalVariable), event);
}

bool gbWriteRecord(const std::wstring& path, const Record& record, unsigned long access, unsigned long creation)
{
    const std::string bytes = goFormatRecord(record);
    const UniqueHandle file = goOwnFile(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                    creation, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr);
}
