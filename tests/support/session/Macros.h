#pragma once

#include <string>

/// A macro that runs these statements. They can use `app`, and `OpenFile path` to set `doc`, `SaveAs path` to write it
/// and `CloseFile`.
std::wstring goMakeMacro(const std::wstring& statements);

/// A task's macro text that saves each of its files beside itself, with ".pdf" added to the name.
std::wstring goMakePdfScript();
