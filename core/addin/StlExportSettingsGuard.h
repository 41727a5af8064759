#pragma once

#include "core/util/Registry.h"

#include <unknwn.h>

#include <optional>
#include <string>

/// The application takes the fineness of STL files from the user's registry, not from the macro. For its scope this
/// puts a task's custom quality there. A key that does not exist is left alone.
class StlExportSettingsGuard
{
public:
    /// Raises, with nothing changed, when the deviation or the angle cannot be read.
    explicit StlExportSettingsGuard(IUnknown* task);
    StlExportSettingsGuard(const StlExportSettingsGuard&) = delete;
    StlExportSettingsGuard& operator=(const StlExportSettingsGuard&) = delete;
    ~StlExportSettingsGuard();

private:
    Registry moSettings;
    bool mbNumberChanged = false;
    bool mbAngleChanged = false;
    std::optional<DWORD> moSavedNumber;
    std::wstring moSavedAngle;
};
