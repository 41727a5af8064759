#pragma once

// What the pages need to know about an output format.

#include "core/task/OutputFormatTable.h"

/// Whether one output file can hold several configurations, or several sheets. While the format is left to the user,
/// it may.
bool gbIsMultiConfFormat(e_outputFormat format);
bool gbIsMultiSheetFormat(e_outputFormat format);

bool gbHasPaperSpace(e_outputFormat format);

/// The first extension in the format's name, with its dot; empty for a name without one.
std::wstring goGetFormatExtension(e_outputFormat format);
