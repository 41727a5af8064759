#pragma once

#include "standin/cad/Settings.h"

/// What the application shares with its documents.
struct Workspace
{
    Settings moSettings;
    std::vector<ObjectPtr<ModelDoc2>> moDocuments; ///< the open ones, in the order of their opening
    std::vector<std::wstring> moErrorMessages;
};
