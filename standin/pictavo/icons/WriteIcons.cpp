// Writes the icon files of this folder, and their resource script, into the current folder. The build cannot run a
// Windows program, so they are checked in; run this here again after changing a drawing that has an id.

#include "standin/pictavo/drawings/Drawings.h"

#include <windows.h>

#include <fstream>

namespace
{
constexpr int kSides[] = {16, 24, 32};
constexpr WORD kBitsPerPixel = 32;

struct DirectoryEntry
{
    BYTE mlWidth;
    BYTE mlHeight;
    WORD mlPaletteSize;
    WORD mlPlanes;
    WORD mlBitsPerPixel;
    DWORD mlBytes;
    DWORD mlOffset;
};

template <class Value>
std::string goBytes(const Value* values, size_t count = 1)
{
    return {reinterpret_cast<const char*>(values), count * sizeof(Value)};
}

// The colours and then the mask, both from the bottom row up, under one header of twice the height.
std::string goImage(const std::wstring& name, int side)
{
    const Pixels drawn = goDraw(name, side);
    Pixels pixels;
    for (auto rowEnd = drawn.end(); rowEnd != drawn.begin(); rowEnd -= side)
        pixels.insert(pixels.end(), rowEnd - side, rowEnd);
    const std::vector<BYTE> mask = goMaskBits(side, pixels, sizeof(DWORD));
    const BITMAPINFOHEADER header{sizeof(header), side, 2 * side, 1, kBitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    return goBytes(&header) + goBytes(pixels.data(), pixels.size()) + goBytes(mask.data(), mask.size());
}

std::string goIconFile(const std::wstring& name)
{
    constexpr WORD kIconType = 1;
    constexpr WORD kHeader[] = {0, kIconType, std::size(kSides)};
    constexpr size_t kDirectoryBytes = sizeof(kHeader) + std::size(kSides) * sizeof(DirectoryEntry);

    std::string directory = goBytes(&kHeader);
    std::string images;
    for (const int side : kSides)
    {
        const std::string image = goImage(name, side);
        const DirectoryEntry entry{
            BYTE(side), BYTE(side), 0, 1, kBitsPerPixel, DWORD(image.size()), DWORD(kDirectoryBytes + images.size())};
        directory += goBytes(&entry);
        images += image;
    }
    return directory + images;
}
} // namespace

int wmain()
{
    std::ofstream script("Icons.rc", std::ios::binary);
    script << "// Written by WriteIcons.\n";
    for (const auto& [id, name] : goNamesById())
    {
        if (gbIsPngImage(id))
            continue;
        const std::string file = std::to_string(id) + ".ico";
        if (!(std::ofstream(file, std::ios::binary) << goIconFile(name) << std::flush))
            return 1;
        script << id << " ICON \"standin/pictavo/icons/" << file << "\"\n";
    }
    return script.flush() ? 0 : 1;
}
