/*
 * Decides which rows and tabs the settings page shows, as plain functions of format, open choices
 * and file kinds. Setup depends on the format alone, while a launch shows what was left open and
 * has a bearing on the selection. gbIsWorthAsking reuses the launch layout, so both follow the
 * same rules.
 */
#include "ui/convert/SettingsLayout.h"

#include "ui/convert/FormatTraits.h"

SettingsLayout goGetSetupLayout(e_outputFormat format)
{
    const bool is3dPdf = format == kFormat3dPdf;
    return {.mbFormatRow = true,
            .mbPathRow = false,
            .mbConfsTab = !is3dPdf,
            .mbSheetsTab = !is3dPdf,
            .mbAssemblyTab = is3dPdf,
            .mbPartTab = is3dPdf,
            .mbSourceRefs = true};
}

SettingsLayout goGetLaunchLayout(const OpenChoices& open, e_outputFormat format, int fileKinds)
{
    SettingsLayout layout{
        .mbFormatRow = open.mbFormat, .mbPathRow = open.mbOutputPath, .mbSourceRefs = open.mbSourceRefs};
    if (format == kFormat3dPdf)
    {
        // With both choices open, fileKinds 4 gives the assembly tab alone, 12 gives both, and 16
        // gives neither.
        layout.mbAssemblyTab = open.mbAssembly3dPdf && (fileKinds & kHasAssemblies);
        layout.mbPartTab = open.mbPart3dPdf && (fileKinds & kHasParts);
    }
    else
    {
        layout.mbConfsTab = open.mbConfs || (open.mbMultiConf && gbIsMultiConfFormat(format));
        layout.mbSheetsTab = open.mbSheets || (open.mbMultiSheet && gbIsMultiSheetFormat(format));
    }
    return layout;
}

bool gbIsWorthAsking(OpenChoices open, e_outputFormat format, int fileKinds)
{
    // The argument is a copy, so the caller's choices stay as they are. If mbMultiConf alone is
    // open the answer is false, though goGetLaunchLayout may still show that tab once another
    // choice brings up the page.
    open.mbMultiConf = false;
    open.mbMultiSheet = false;
    const SettingsLayout layout = goGetLaunchLayout(open, format, fileKinds);
    return layout.mbFormatRow || layout.mbPathRow || layout.mbConfsTab || layout.mbSheetsTab || layout.mbAssemblyTab ||
           layout.mbPartTab || layout.mbSourceRefs;
}
