#pragma once

// The release that the stand-in plays. These are macros because the resource script reads them too.
#define VEXDESK_MAJOR_REVISION 34
#define VEXDESK_MINOR_REVISION 0
