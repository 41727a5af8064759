#pragma once

#include "platform/sdk/Cad.h"
#include "standin/cad/Release.h"
#include "standin/document/Record.h"

struct Revision
{
    long mlMajor = VEXDESK_MAJOR_REVISION;
    long mlMinor = VEXDESK_MINOR_REVISION;

    long mlYear() const { return mlMajor + kCadReleaseYearOffset; }
};

/// Writes to the registry what the application's installer would.
void gvInstall();

/// The tessellation of STL files, which a release takes from the user's registry and not from its settings.
Record goReadTessellation(const Revision& revision);
