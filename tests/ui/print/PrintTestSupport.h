#pragma once

#include "tests/support/ui/Input.h"
#include "tests/support/vault/VaultFixture.h"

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
        gvExpectVariable(task, L"__printer_" + name, value);
}

/// Those of the controls that are enabled.
inline std::vector<int> goEnabled(const Control& dialog, std::vector<int> ids)
{
    std::erase_if(ids, [&](int id) { return !goItem(dialog, id).mbIsEnabled(); });
    return ids;
}
