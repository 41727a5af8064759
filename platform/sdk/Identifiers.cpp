// Defines the class, interface and library identifiers that the generated headers declare.

#include <windows.h>

#include <ole2.h>

#include <initguid.h>

#include "platform/sdk/Vexdesk.h"
#include "platform/sdk/Zvr.h"
