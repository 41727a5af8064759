// Measures the one figure that its argument names, and prints "name ratio". A process for each figure keeps the memory
// that one has freed from hiding the growth in another.

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/win/ScopeGuard.h"
#include "tests/bench/Figures.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <map>

int main(int argumentCount, char** arguments)
{
    const std::map<std::string_view, double (*)()> figures = {{"overhead", gdMeasureOverhead},
                                                              {"scaling", gdMeasureScaling},
                                                              {"memory", gdMeasureMemory},
                                                              {"handles", gdMeasureHandles}};
    for (FILE* stream : {stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    if (argumentCount != 2 || !figures.contains(arguments[1]))
    {
        std::fputs("usage: Bench overhead|scaling|memory|handles\n", stderr);
        return 2;
    }

    try
    {
        glCheck(OleInitialize(nullptr));
        const ScopeGuard uninitialize([] { OleUninitialize(); });
        std::printf("%s %.3f\n", arguments[1], figures.at(arguments[1])());
        return 0;
    }
    catch (const _com_error& error)
    {
        std::fprintf(stderr, "%s failed with 0x%08lX. %ls\n", arguments[1], error.Error(),
                     goText(error.Description()).c_str());
        return 1;
    }
}
