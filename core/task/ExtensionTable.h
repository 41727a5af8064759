#pragma once

#include <string_view>

/// The file extensions that the add-in knows, without their dot.
struct ExtensionTable
{
    // The CAD application's native files.
    static constexpr wchar_t kPart[] = L"vxtprt";
    static constexpr wchar_t kAssembly[] = L"vxtasm";
    static constexpr wchar_t kDrawing[] = L"vxtdrw";
    static constexpr wchar_t kLibraryFeature[] = L"vxtlfp";

    // What else it opens.
    static constexpr wchar_t k3dm[] = L"3dm";
    static constexpr wchar_t kAi[] = L"ai";
    static constexpr wchar_t kAsmdot[] = L"asmdot";
    static constexpr wchar_t kAsm[] = L"asm";
    static constexpr wchar_t kBdf[] = L"bdf";
    static constexpr wchar_t kBrd[] = L"brd";
    static constexpr wchar_t kUlg[] = L"ulg";
    static constexpr wchar_t kCkd[] = L"ckd";
    static constexpr wchar_t kDrw[] = L"drw";
    static constexpr wchar_t kDrwdot[] = L"drwdot";
    static constexpr wchar_t kDwg[] = L"dwg";
    static constexpr wchar_t kDxf[] = L"dxf";
    static constexpr wchar_t kEmn[] = L"emn";
    static constexpr wchar_t kIam[] = L"iam";
    static constexpr wchar_t kIdb[] = L"idb";
    static constexpr wchar_t kIges[] = L"iges";
    static constexpr wchar_t kIgs[] = L"igs";
    static constexpr wchar_t kIpt[] = L"ipt";
    static constexpr wchar_t kLfp[] = L"lfp";
    static constexpr wchar_t kPar[] = L"par";
    static constexpr wchar_t kPrt[] = L"prt";
    static constexpr wchar_t kPrtdot[] = L"prtdot";
    static constexpr wchar_t kPsd[] = L"psd";
    static constexpr wchar_t kPsm[] = L"psm";
    static constexpr wchar_t kSat[] = L"sat";
    static constexpr wchar_t kStep[] = L"step";
    static constexpr wchar_t kStl[] = L"stl";
    static constexpr wchar_t kStp[] = L"stp";
    static constexpr wchar_t kVda[] = L"vda";
    static constexpr wchar_t kWrl[] = L"wrl";
    static constexpr wchar_t kXas[] = L"xas";
    static constexpr wchar_t kXmtBin[] = L"xmt_bin";
    static constexpr wchar_t kXmtTxt[] = L"xmt_txt";
    static constexpr wchar_t kXpr[] = L"xpr";
    static constexpr wchar_t kXB[] = L"x_b";
    static constexpr wchar_t kXT[] = L"x_t";

    // A whole file name: the theme of a 3D PDF inside its folder.
    static constexpr wchar_t kThemeFile[] = L"theme.xml";

    /// Whether what follows the path's last "." is this extension, in any case.
    static bool mzbMatches(std::wstring_view path, std::wstring_view extension);

    /// Whether the path has one of the extensions above, so that the file can be converted or printed.
    static bool mzbIsConvertible(std::wstring_view path);
};
