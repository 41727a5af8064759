#pragma once

#include "platform/ui/Control.h"

/// What is wrong with the layout of a dialog and of the pages shown in it, a line for each fault; empty when all is
/// well. Shown controls lie inside the client area, have room for their texts and do not overlap, except that group
/// boxes and tab controls hold others whole.
std::string goLayoutFaults(const Control& dialog);

/// Saves the window as `name`.png when the environment variable VX_PICTURES names a folder. scripts/pictures sets it
/// and runs the tests that have "Picture" in their names.
void gvTakePicture(const Control& window, const std::wstring& name);
