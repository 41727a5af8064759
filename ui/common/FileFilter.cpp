#include "ui/common/FileFilter.h"

#include "core/task/ExtensionTable.h"
#include "core/task/Translation.h"
#include "platform/win/Text.h"

#include <array>

namespace
{
using Ext = ExtensionTable;

struct FileGroup
{
    TranslatedText moTitle;
    std::array<const wchar_t*, 4> moExtensions;
};

constexpr FileGroup kFileGroups[] = {
    {{145, L"Vextor Files"}, {Ext::kAssembly, Ext::kPart, Ext::kDrawing}},
    {{146, L"Part"}, {Ext::kPrt, Ext::kPart}},
    {{147, L"Assembly"}, {Ext::kAsm, Ext::kAssembly}},
    {{148, L"Drawing"}, {Ext::kDrw, Ext::kDrawing}},
    {{149, L"DXF"}, {Ext::kDxf}},
    {{150, L"DWG"}, {Ext::kDwg}},
    {{151, L"Adobe Photoshop Files"}, {Ext::kPsd}},
    {{152, L"Adobe Illustrator Files"}, {Ext::kAi}},
    {{153, L"Lib Feat Part"}, {Ext::kLfp, Ext::kLibraryFeature}},
    {{154, L"Template"}, {Ext::kPrtdot, Ext::kAsmdot, Ext::kDrwdot}},
    {{155, L"Parasolid"}, {Ext::kXT, Ext::kXB, Ext::kXmtTxt, Ext::kXmtBin}},
    {{156, L"IGES"}, {Ext::kIgs, Ext::kIges}},
    {{157, L"STEP AP203/214/242"}, {Ext::kStep, Ext::kStp}},
    {{158, L"ACIS"}, {Ext::kSat}},
    {{159, L"VDAFS"}, {Ext::kVda}},
    {{171, L"VRML"}, {Ext::kWrl}},
    {{172, L"STL"}, {Ext::kStl}},
    {{173, L"Ulvanta Graphics"}, {Ext::kUlg}},
    {{174, L"ProE Part"}, {Ext::kPrt, Ext::kPrt, Ext::kXpr}},
    {{175, L"ProE Assembly"}, {Ext::kAsm, Ext::kAsm, Ext::kXas}},
    {{176, L"UGII"}, {Ext::kPrt}},
    {{177, L"Inventor Part"}, {Ext::kIpt}},
    {{178, L"Inventor Assembly"}, {Ext::kIam}},
    {{179, L"Solid Edge Part"}, {Ext::kPar, Ext::kPsm}},
    {{180, L"Solid Edge Assembly"}, {Ext::kAsm}},
    {{181, L"CADKEY"}, {Ext::kPrt, Ext::kCkd}},
    {{182, L"IDF"}, {Ext::kEmn, Ext::kBrd, Ext::kBdf, Ext::kIdb}},
    {{183, L"Rhino"}, {Ext::k3dm}},
    {{184, L"All files"}, {L"*"}},
};

std::wstring goDescribeGroup(const FileGroup& group)
{
    std::vector<std::wstring> patterns;
    for (const wchar_t* extension : group.moExtensions)
    {
        if (extension)
            patterns.push_back(std::wstring(L"*.") + extension);
    }
    return goTranslate(group.moTitle) + L" (" + goJoin(patterns, L";") + L")|" + goJoin(patterns, L"; ") + L'|';
}
} // namespace

std::wstring goBuildFileFilter()
{
    std::wstring filter;
    for (const FileGroup& group : kFileGroups)
        filter += goDescribeGroup(group);
    return filter + L'|';
}
