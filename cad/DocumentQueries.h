#pragma once

// What the document sinks ask of a CAD document. A document that lacks the interface for it raises E_POINTER.

#include "platform/sdk/Cad.h"

#include <string>
#include <vector>

// Empty when the name cannot be read.
std::wstring goGetCurrentSheetName(IUnknown* drawing);
std::wstring goGetActiveConfigurationName(IUnknown* model);

/// In the order of the part's flat-pattern folder; none when it has no such folder. Other failures are raised.
std::vector<std::wstring> goGetFlatPatternNames(IUnknown* part);

/// Has every item of every view show the model's present text. Failures are raised.
void gvRefreshDrawingItems(IUnknown* drawing);
