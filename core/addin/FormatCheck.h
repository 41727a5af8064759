#pragma once

#include "core/addin/TaskRun.h"

#include <string>

class MacroBuilder;

/// Makes sure that a convert task has the files that its format needs beside the source: the theme of a 3D PDF, and
/// the map file of a DXF or DWG.
class FormatCheck
{
public:
    FormatCheck(TaskRun& run, const ZvrManager& vaultLayer, MacroBuilder& errorLog)
        : moRun(run), moVaultLayer(vaultLayer), moErrorLog(errorLog)
    {
    }

    /// S_OK when the file can be converted. A missing theme or map file also fails the task with a message.
    HRESULT mlCheck(const ZvrManager::File& file);

private:
    HRESULT mlCheckTheme(const wchar_t* variable);
    HRESULT mlCheckMapFile();
    HRESULT mlFetchMapFile(const std::wstring& path) const;
    HRESULT mlRefuseAccess(const std::wstring& message, const std::wstring& path);
    HRESULT mlFailTask(HRESULT result, const std::wstring& message);

    TaskRun& moRun;
    const ZvrManager& moVaultLayer;
    MacroBuilder& moErrorLog;
};
