#pragma once

// The built-in macros, which are resources of the type "Script".

#define IDR_CONVERT_MACRO 209
#define IDR_PRINT_MACRO 210
#define IDR_EMPTY_MACRO 211
