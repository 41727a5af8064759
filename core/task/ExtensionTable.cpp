#include "core/task/ExtensionTable.h"

#include "platform/win/Files.h"
#include "platform/win/Text.h"

#include <algorithm>

bool ExtensionTable::mzbMatches(std::wstring_view path, std::wstring_view extension)
{
    return gbEqualNoCase(goExtension(path), extension);
}

bool ExtensionTable::mzbIsConvertible(std::wstring_view path)
{
    static constexpr std::wstring_view kConvertible[] = {kPart,   kAssembly, kDrawing, kLibraryFeature,
                                                         k3dm,    kAi,       kAsmdot,  kAsm,
                                                         kBdf,    kBrd,      kUlg,     kCkd,
                                                         kDrw,    kDrwdot,   kDwg,     kDxf,
                                                         kEmn,    kIam,      kIdb,     kIges,
                                                         kIgs,    kIpt,      kLfp,     kPar,
                                                         kPrt,    kPrtdot,   kPsd,     kPsm,
                                                         kSat,    kStep,     kStl,     kStp,
                                                         kVda,    kWrl,      kXas,     kXmtBin,
                                                         kXmtTxt, kXpr,      kXB,      kXT};
    const std::wstring extension = goExtension(path);
    return std::ranges::any_of(kConvertible, [&](std::wstring_view known) { return gbEqualNoCase(extension, known); });
}
