#pragma once

// A launch goes on with defaults wherever the task instance has nothing of use.

#include <string>

struct IZvrTaskInstance;

/// The default stands for a variable that is absent, empty, unreadable or no number.
long glReadInstanceInt(IZvrTaskInstance* instance, const std::wstring& name, long whenUnknown);

/// Empty after any failure.
std::wstring goReadInstanceText(IZvrTaskInstance* instance, const std::wstring& name);
