#pragma once

#include "platform/sdk/Cad.h"
#include "platform/win/Waiter.h"

#include <functional>
#include <string>

/// Looks for a CAD process's application object once, under the name that the process enters it by: S_FALSE, and no
/// reference, when it is not there (yet); otherwise the result of asking the object for the application.
HRESULT glLookUpRunningApp(const std::wstring& name, IVexdesk** application);

/// Waits up to two minutes for a CAD process to enter its application object in the running object table, and looks
/// for it once a second through `lookUp`, which answers as glLookUpRunningApp does. S_FALSE when it does not come;
/// otherwise the first other answer.
HRESULT goAttachRunningApp(DWORD processId, Waiter& waiter,
                           const std::function<HRESULT(const std::wstring& name)>& lookUp);

/// The same, on the calling thread. S_FALSE, and no reference, when the object does not come.
HRESULT goAttachRunningApp(DWORD processId, Waiter& waiter, IVexdesk** application);
