#include "standin/vba/Unsupported.h"

#include "platform/win/Text.h"

#include <algorithm>
#include <span>

namespace vba
{
namespace
{
struct UnsupportedStatement
{
    std::wstring_view moPhrase;
    const wchar_t* moWhat;
};

/// Each phrase begins with a reserved word or is more than one word, so that nothing of the macro's own can start so.
constexpr UnsupportedStatement kOutsideProcedures[] = {
    {L"Type", L"user-defined types (Type ... End Type)"},
    {L"Enum", L"enumerations (Enum ... End Enum)"},
    {L"Property Get", L"Property procedures"},
    {L"Property Let", L"Property procedures"},
    {L"Property Set", L"Property procedures"},
    {L"WithEvents", L"WithEvents"},
    {L"Implements", L"Implements"},
    {L"Event", L"Event"},
};

constexpr UnsupportedStatement kInsideProcedures[] = {
    {L"Write", L"Write #"},
    {L"Input", L"Input #"},
    {L"Line Input", L"Line Input #"},
    {L"Get", L"Get #"},
    {L"Put", L"Put #"},
    {L"Seek", L"Seek"},
    {L"Lock", L"Lock"},
    {L"Unlock", L"Unlock"},
    {L"Width #", L"Width #"},
    {L"DoEvents", L"DoEvents"},
    {L"RaiseEvent", L"RaiseEvent"},
    {L"Stop", L"Stop"},
};

/// The library's functions and statements that are not reserved words, and those that are but may stand in an
/// expression.
constexpr std::wstring_view kUnsupportedNames[] = {
    L"AppActivate", L"AscB",      L"Beep",       L"CallByName",    L"CDec",         L"ChDir",       L"ChDrive",
    L"ChrB",        L"Command",   L"CurDir",     L"DeleteSetting", L"Dir",          L"DoEvents",    L"Environ",
    L"EOF",         L"Erl",       L"FileAttr",   L"FileCopy",      L"FileDateTime", L"FileLen",     L"GetAllSettings",
    L"GetAttr",     L"GetObject", L"GetSetting", L"Input",         L"InputB",       L"InputBox",    L"InStrB",
    L"Kill",        L"LeftB",     L"LenB",       L"Loc",           L"LOF",          L"MidB",        L"MkDir",
    L"MsgBox",      L"Name",      L"Reset",      L"RightB",        L"RmDir",        L"SaveSetting", L"SendKeys",
    L"SetAttr",     L"Shell",
};
} // namespace

void gvRefuseUnsupported(const TokenReader& reader, const std::wstring& what)
{
    reader.mvFail(L"Not supported here: " + what);
}

void gvRefuseUnsupportedStatement(const TokenReader& reader, bool outside)
{
    using Statements = std::span<const UnsupportedStatement>;
    const Statements statements = outside ? Statements(kOutsideProcedures) : Statements(kInsideProcedures);
    for (const auto& [phrase, what] : statements)
    {
        if (reader.mbSees(phrase))
            gvRefuseUnsupported(reader, what);
    }
}

bool gbIsUnsupportedName(std::wstring_view name)
{
    return std::ranges::any_of(kUnsupportedNames,
                               [&](std::wstring_view unsupported) { return gbEqualNoCase(unsupported, name); });
}
} // namespace vba
