#pragma once

#include "platform/win/Handles.h"
#include "standin/machine/RegistryValues.h"

#include <string>

/// Gives this process an empty HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE for the length of its scope. Other processes
/// and HKEY_CLASSES_ROOT stay on the prefix's own registry.
class PrivateRegistry
{
public:
    PrivateRegistry();
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;
    ~PrivateRegistry();

private:
    std::wstring moPath;
};
