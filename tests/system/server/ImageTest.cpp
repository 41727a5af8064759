/*
 * Loads the built DLL and reads its headers, tables and resources from memory, without calling any
 * of its exports. The module's handle is the base address to which the helpers add the offsets
 * found in the image, and the tests walk the import and export tables through them. The version is
 * read from the file on disk instead.
 */
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{
class AddInImage : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(moModule); }

    // The offset is relative to the loaded image, not to the file, whose sections can lie at other
    // positions.
    template <class T>
    const T* moAt(DWORD offset) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(moModule.get()) + offset);
    }

    template <class T>
    const T* moDirectory(int entry) const
    {
        const auto* headers = moAt<IMAGE_NT_HEADERS>(moAt<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return moAt<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    // Stands before moModule, which is initialised from it.
    const std::wstring moPath = goBuiltPath(LR"(dist\VXTaskAddIn.dll)");
    const UniqueModule moModule{LoadLibraryW(moPath.c_str())};
};
} // namespace

TEST_F(AddInImage, IsOneFileThatImportsOnlyFromWindows)
{
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(goParentFolder(moPath))), 1);

    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    const auto* import = moDirectory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
    // A descriptor without a name ends the table, so this keeps the loop from passing without
    // having checked anything.
    ASSERT_NE(import->Name, 0U);
    for (; import->Name; ++import)
    {
        const char* name = moAt<char>(import->Name);
        EXPECT_TRUE(gbFileExists(goJoinPath(system, goFromBytes(name, CP_ACP)))) << name;
    }
}

TEST_F(AddInImage, ExportsTheServersEntryPointsAndTheDpiAccessorsOnly)
{
    const auto* exports = moDirectory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    // AddressOfNames is the offset of an array that itself holds offsets, one for each name, so
    // two lookups lead to the text. Functions exported by number alone are not in it.
    for (DWORD index = 0; index < exports->NumberOfNames; ++index)
        names.emplace_back(moAt<char>(moAt<DWORD>(exports->AddressOfNames)[index]));

    EXPECT_THAT(names, testing::UnorderedElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                                     "DllUnregisterServer", "_ZN10CDPIHelperaSERKS_",
                                                     "_ZNK10CDPIHelper9getDPI_OSEv", "_ZNK10CDPIHelper12getSystemDPIEv",
                                                     "_ZNK10CDPIHelper22getToolbarButtonSizeVXEv",
                                                     "_ZNK10CDPIHelper23getToolbarButtonSizeExpEv"));
}

TEST_F(AddInImage, CarriesItsNameManifestAndVersion)
{
    wchar_t name[32] = L"";
    LoadStringW(moModule.get(), 100, name, std::size(name));
    EXPECT_STREQ(name, L"VXTaskAddIn");
    EXPECT_TRUE(FindResourceW(moModule.get(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST));

    std::vector<BYTE> information(GetFileVersionInfoSizeW(moPath.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(moPath.c_str(), 0, information.size(), information.data()));
    void* version = nullptr;
    UINT length = 0;
    // 040904B0 joins the language 0409, US English, with the code page 04B0, which is 1200 for
    // Unicode. The result points into the buffer, which must outlive it.
    ASSERT_TRUE(VerQueryValueW(information.data(), LR"(\StringFileInfo\040904B0\FileVersion)", &version, &length));
    EXPECT_STREQ(static_cast<wchar_t*>(version), L"34.0.0.5069");
}
