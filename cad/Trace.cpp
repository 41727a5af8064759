#include "cad/Trace.h"

#include "core/util/SettingsLight.h"
#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/Text.h"

namespace
{
std::wstring goMakeLine(const std::wstring& message)
{
    static const std::wstring process = goFileName(goModulePath(nullptr));
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::wstring stamp = goFormat(L"[%04d-%02d-%02d %02d:%02d:%02d] ", now.wYear, now.wMonth, now.wDay, now.wHour,
                                        now.wMinute, now.wSecond);
    return stamp + process + L'\t' + message + L"\t\n";
}

// Other writers are kept out meanwhile, so that the lines of processes that share the file stay whole.
void gvAppendLine(const std::wstring& path, const std::wstring& line)
{
    const UniqueHandle file = goOwnFile(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file)
        WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written, nullptr);
}
} // namespace

const std::wstring& goGetTraceFilePath()
{
    static const std::wstring path = [] {
        std::wstring setting;
        Registry(HKEY_LOCAL_MACHINE, kAddInKey).mbGetString(L"VXManagerTrace", setting);
        return setting;
    }();
    return path;
}

void gvTrace(const wchar_t* format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    glGuard([&] {
        if (!goGetTraceFilePath().empty())
            gvAppendLine(goGetTraceFilePath(), goMakeLine(goFormatList(format, arguments)));
    });
    va_end(arguments);
}
