#include "core/util/Registry.h"
#include "platform/win/ScopeGuard.h"
#include "tests/support/Folders.h"
#include "tests/support/PrivateRegistry.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace
{
using Lines = std::set<std::wstring>;

const std::wstring kAddIn = goBuiltPath(LR"(dist\VXTaskAddIn.dll)");

int glRunRegsvr32(const std::wstring& options)
{
    return _wsystem((L"regsvr32 " + options + L" \"" + kAddIn + L"\"").c_str());
}

std::vector<std::wstring> goListSubKeys(const std::wstring& path)
{
    const Registry key(HKEY_CLASSES_ROOT, path);
    std::vector<std::wstring> paths;
    wchar_t name[MAX_PATH];
    for (DWORD index = 0; RegEnumKeyW(key.mhGetKey(), index, name, MAX_PATH) == ERROR_SUCCESS; ++index)
        paths.push_back(path.empty() ? name : path + L"\\" + name);
    return paths;
}

/// The keys directly in the places where a server can register something.
Lines goListClasses()
{
    Lines paths;
    for (const wchar_t* place : {L"", L"AppID", L"CLSID", L"Component Categories", L"Interface", L"TypeLib"})
        std::ranges::copy(goListSubKeys(place), std::inserter(paths, paths.end()));
    return paths;
}

/// A line "key:name=text" for each value at or below the key, or the key alone when it has none.
void gvDescribeKey(const std::wstring& path, Lines& lines)
{
    Registry key(HKEY_CLASSES_ROOT, path);
    for (DWORD index = 0;; ++index)
    {
        wchar_t name[MAX_PATH];
        DWORD length = MAX_PATH;
        if (RegEnumValueW(key.mhGetKey(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        {
            if (index == 0)
                lines.insert(path);
            break;
        }
        lines.insert(path + L":" + name + L"=" + goGetRegistryText(HKEY_CLASSES_ROOT, path, name).value_or(L"?"));
    }
    for (const std::wstring& subKey : goListSubKeys(path))
        gvDescribeKey(subKey, lines);
}

Lines goDifference(const Lines& left, const Lines& right)
{
    Lines lines;
    std::ranges::set_symmetric_difference(left, right, std::inserter(lines, lines.end()));
    return lines;
}
} // namespace

TEST(Registration, Regsvr32WritesExactlyTheClassAndItsProgIdsAndRemovesThemAgain)
{
    const ScopeGuard registerAgain([] { glRunRegsvr32(L"/s"); });
    ASSERT_EQ(glRunRegsvr32(L"/s /u"), 0);
    const Lines clean = goListClasses();

    ASSERT_EQ(glRunRegsvr32(L"/s"), 0);
    Lines written;
    for (const std::wstring& path : goDifference(clean, goListClasses()))
        gvDescribeKey(path, written);

    const std::wstring classId = L"{E9173D3C-E89E-4902-BDF1-93766BDBC388}";
    const std::wstring classKey = L"CLSID\\" + classId;
    const Lines expected = {
        L"VXTaskAddIn.VXTaskAddIn.1:=VXTaskAddIn Class",
        L"VXTaskAddIn.VXTaskAddIn.1\\CLSID:=" + classId,
        L"VXTaskAddIn.VXTaskAddIn:=VXTaskAddIn Class",
        L"VXTaskAddIn.VXTaskAddIn\\CLSID:=" + classId,
        L"VXTaskAddIn.VXTaskAddIn\\CurVer:=VXTaskAddIn.VXTaskAddIn.1",
        classKey + L":=VXTaskAddIn Class",
        classKey + L":AppID={787C3E03-C210-4D59-8F4D-CFB2BDD57B07}",
        classKey + L"\\ProgID:=VXTaskAddIn.VXTaskAddIn.1",
        classKey + L"\\VersionIndependentProgID:=VXTaskAddIn.VXTaskAddIn",
        classKey + L"\\Programmable",
        classKey + L"\\InprocServer32:=" + kAddIn,
        classKey + L"\\InprocServer32:ThreadingModel=Both",
        classKey + L"\\TypeLib:={FE13AEEC-6649-488E-97E5-F8C85301D664}",
    };
    EXPECT_THAT(written, testing::ContainerEq(expected));

    ASSERT_EQ(glRunRegsvr32(L"/s /u"), 0);
    EXPECT_THAT(goDifference(clean, goListClasses()), testing::IsEmpty());
}
