#pragma once

#include <string>

/// The machine's setting "VXManagerTrace", read once in the life of the process; empty when there is to be no trace.
const std::wstring& goGetTraceFilePath();

/// Appends a line to the trace file, formatted as by goFormat. A line that cannot be written is lost.
void gvTrace(const wchar_t* format, ...) noexcept;
