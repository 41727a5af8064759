#pragma once

#include "platform/sdk/Cad.h"
#include "platform/win/Waiter.h"

/// Waits up to two minutes for a CAD process to enter its application object in the running object table. S_FALSE, and
/// no reference, when it does not.
HRESULT goAttachRunningApp(DWORD processId, Waiter& waiter, IVexdesk** application);
