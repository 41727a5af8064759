#include "tests/support/cad/HandleKinds.h"

#include <winternl.h>

#include <cstddef>

bool gbIsAbandonedPipe(HANDLE pipe)
{
    DWORD flags = 0;
    DWORD available = 0;
    return GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr) && (flags & PIPE_SERVER_END) == 0 &&
           !PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && GetLastError() == ERROR_BROKEN_PIPE;
}

std::wstring goKindOfHandle(HANDLE handle)
{
    struct
    {
        UNICODE_STRING moName;
        std::byte moRest[500];
    } type{};
    if (NtQueryObject(handle, ObjectTypeInformation, &type, sizeof type, nullptr) != 0)
        return {};
    if (GetFileType(handle) == FILE_TYPE_PIPE)
        return gbIsAbandonedPipe(handle) ? kAbandonedPipe : L"Pipe";
    return {type.moName.Buffer, type.moName.Length / sizeof(wchar_t)};
}
