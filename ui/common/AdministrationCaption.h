#pragma once

#include "core/task/Translation.h"

/// The caption of message boxes about a task's settings.
inline constexpr TranslatedText kAdministrationCaption{188, L"Vextor Tessor Administration"};
