#pragma once

// The in-house libraries are delay-loaded from the vault's install folder. A command binds all that the add-in imports
// from one before it begins, because a failure at the first call could come inside a destructor or a window procedure.
// A missing library or entry point is raised as a COM error, and the next command tries again.

/// Tralix.dll
void gvBindStringLibrary();

/// Quillet.dll
void gvBindPatternLibrary();
