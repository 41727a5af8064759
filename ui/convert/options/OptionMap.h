#pragma once

#include "platform/com/ComPtr.h"

#include <map>
#include <string>
#include <variant>

/// A number for VT_I4, 0 or 1 for VT_BOOL, a real number for VT_R8, and a text of any length for VT_LPWSTR.
using OptionValue = std::variant<int, double, std::wstring>;

/// Where the value of a task variable is kept while a dialog has it. VT_LPWSTR is stored as VT_BSTR.
struct OptionEntry
{
    VARTYPE mlType;
    OptionValue* moValue;
};

/// By the name of the task variable.
using OptionMap = std::map<std::wstring, OptionEntry>;

// Both go through the options in the order of their names, and raise at the first call to the task that fails.

/// An option that the task does not have, or whose stored value cannot be converted to its type, keeps its value. The
/// failure of the first such conversion goes to `unconvertible`, which is left as it is when there is none.
void gvReadOptions(IUnknown* task, const OptionMap& options, HRESULT& unconvertible);
void gvWriteOptions(IUnknown* task, const OptionMap& options);
