#pragma once

#include <windows.h>

/// Answers the known dialog windows of a process, on which an unattended application would wait for ever. True when
/// one of them said that the application was started as the wrong type of product.
bool gbAnswerWindows(DWORD processId);
