#pragma once

#include "core/util/Str.h"

#include <wtypes.h>

/// What follows the date in a style that has no time of its own. Any other number adds nothing.
enum e_timeMode : long
{
    kTimeWithSeconds = 1,
    kDateOnly = 2, // also drops a known style's own time
    kTimeWithoutSeconds = 3
};

/// Writes a date in one of the vault's numbered styles. False, with nothing written, for the date 0. A date that the
/// system cannot convert gives -1 for every number and no month name.
bool gbFormatDate(Str& text, DATE date, long style, e_timeMode timeMode);

/// What "<Today>" stands for in an output name: the local date in the user's style for this vault, with "_" for "/".
std::wstring goGetTodayText(const std::wstring& vaultName);
