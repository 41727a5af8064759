#pragma once

#include "platform/sdk/Vault.h"

/// Lets the user choose what a print task prints and how. On true the choices are in the command's task instance, and
/// the checked files have replaced the array. Without `show` the dialog stays unseen and takes the defaults; it then
/// reports what it would have refused, and gives true all the same.
bool gbRunPrintDialog(IZvrVault5* vault, ZvrCmd* command, SAFEARRAY** files, bool show);
