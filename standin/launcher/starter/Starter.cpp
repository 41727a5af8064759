// The platform's starter: ULVSTART.exe -run PROGRAM -object ARGUMENTS starts a program of its own folder.

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "standin/machine/Programs.h"

#include <cstdio>
#include <vector>

int wmain(int argumentCount, wchar_t** arguments)
{
    const HRESULT result = glGuard([&] {
        const std::vector<std::wstring> words(arguments + 1, arguments + argumentCount);
        glCheck(words.size() == 4 && words[0] == L"-run" && words[2] == L"-object" ? S_OK : E_INVALIDARG);
        goStartProgram(goJoinPath(goParentFolder(goModulePath(nullptr)), words[1]), words[3]);
    });
    // Said, since the program that it was to start would otherwise be missed without a word.
    if (FAILED(result))
        std::fprintf(stderr, "ULVSTART.exe failed with 0x%08lX.\n", result);
    return FAILED(result) ? 1 : 0;
}
