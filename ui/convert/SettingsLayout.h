#pragma once

// Which groups and tabs the conversion settings page shows.

#include "core/task/OutputFormatTable.h"

/// The bits that say what a launch's selection holds.
inline constexpr int kHasAssemblies = 4;
inline constexpr int kHasParts = 8;
inline constexpr int kHasOtherFiles = 16;

/// What the administrator has left to the user who launches the task.
struct OpenChoices
{
    bool mbFormat = false;
    bool mbOutputPath = false;
    bool mbSourceRefs = false;
    bool mbConfs = false;
    bool mbMultiConf = false;
    bool mbSheets = false;
    bool mbMultiSheet = false;
    bool mbAssembly3dPdf = false;
    bool mbPart3dPdf = false;
};

struct SettingsLayout
{
    bool mbFormatRow = false;
    bool mbPathRow = false;
    bool mbConfsTab = false;
    bool mbSheetsTab = false;
    bool mbAssemblyTab = false;
    bool mbPartTab = false;
    bool mbSourceRefs = false;
};

SettingsLayout goGetSetupLayout(e_outputFormat format);

/// The open choices that have a bearing on this format and these kinds of file.
SettingsLayout goGetLaunchLayout(const OpenChoices& open, e_outputFormat format, int fileKinds);

/// Whether a launch shows the page at all. How configurations and sheets are spread over files is not reason enough.
bool gbIsWorthAsking(OpenChoices open, e_outputFormat format, int fileKinds);
