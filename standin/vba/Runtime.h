#pragma once

#include "platform/win/Handles.h"
#include "standin/vba/Errors.h"
#include "standin/vba/Place.h"

#include <list>
#include <map>

namespace vba
{
/// A file that Open has opened, with the column, counted from 1, where Print goes on.
struct OpenFile
{
    UniqueHandle moHandle;
    long mlColumn = 1;
};

/// The state of one run of a macro.
struct Runtime
{
    std::vector<Place> moGlobals;
    RuntimeError moError;
    std::map<long, OpenFile> moOpenFiles;
    /// The texts whose address the macro has taken.
    std::list<std::wstring> moPinnedTexts;
    int mlCallDepth = 0;
    bool mbComparesText = false;
    long mlArrayBase = 0;
    /// The state of Rnd, and its last answer, which Rnd(0) repeats.
    ULONG mlRandomSeed = 0x50000;
    float mfLastRandom = 0;
};

/// What a built-in function is called with.
class Call
{
public:
    Call(Runtime& runtime, Values arguments) : moRuntime(runtime), moArguments(std::move(arguments)) {}

    const Value& operator[](size_t index) const { return moArguments[index]; }
    bool mbHas(size_t index) const { return index < moArguments.size() && !gbIsMissing(moArguments[index]); }
    std::wstring moText(size_t index) const { return goAsText(moArguments[index]); }
    std::wstring moText(size_t index, const wchar_t* absent) const { return mbHas(index) ? moText(index) : absent; }
    long mlNumber(size_t index) const { return glAsLong(moArguments[index]); }
    long mlNumber(size_t index, long absent) const { return mbHas(index) ? mlNumber(index) : absent; }
    double mdNumber(size_t index) const { return gdAsDouble(moArguments[index]); }
    bool mbIsNull(size_t index) const { return index < moArguments.size() && moArguments[index].vt == VT_NULL; }
    /// The comparison that an argument asks for, else that of the module.
    bool mbComparesText(size_t index) const { return mbHas(index) ? mlNumber(index) != 0 : moRuntime.mbComparesText; }

    Runtime& moRuntime;
    const Values moArguments;
};
} // namespace vba
