#pragma once

#include "standin/pictavo/drawings/Canvas.h"

#include <map>
#include <string>

inline constexpr Colour kInk = 0x404850;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kSilver = 0xD4D8DC;
inline constexpr Colour kGrey = 0x8C949C;
inline constexpr Colour kSky = 0xB4D8F8;
inline constexpr Colour kBlue = 0x2878D0;
inline constexpr Colour kGreen = 0x30A048;
inline constexpr Colour kYellow = 0xFCD462;
inline constexpr Colour kOrange = 0xE08820;
inline constexpr Colour kRed = 0xD83830;

using Drawing = std::function<void(Canvas&)>;
using Drawings = std::map<std::wstring, Drawing>;

/// The picture of this name, from the top row down. Raises when there is none.
Pixels goDraw(const std::wstring& name, int side);

/// The names of the pictures that also have an id.
const std::map<int, std::wstring>& goNamesById();

/// Whether the library keeps the picture of this id as a PNG image rather than as an icon resource. The library has
/// its own ranges, apart from those that the add-in's callers are built with.
bool gbIsPngImage(int id);

void gvAddViewCubes(Drawings& drawings);
