#pragma once

#include "platform/com/Variant.h"
#include "standin/vault/Task.h"
#include "tests/support/ui/Input.h"

#include <gtest/gtest.h>

/// Variables by their names after "__printer_". An empty value stands for one that is absent.
using PrintVariables = std::vector<std::pair<std::wstring, _variant_t>>;

inline void gvSetPrintVariables(standin::Task& task, const PrintVariables& variables)
{
    for (const auto& [name, value] : variables)
        task.moVariables[L"__printer_" + name] = value;
}

inline void gvExpectPrintVariables(const standin::Task& task, const PrintVariables& expected)
{
    for (const auto& [name, value] : expected)
    {
        const _variant_t actual = task.moGet(L"__printer_" + name);
        EXPECT_EQ(std::pair(actual.vt, goToText(actual)), std::pair(value.vt, goToText(value))) << name;
    }
}

/// Those of the controls that are enabled.
inline std::vector<int> goEnabled(const Control& dialog, std::vector<int> ids)
{
    std::erase_if(ids, [&](int id) { return !goItem(dialog, id).mbIsEnabled(); });
    return ids;
}
