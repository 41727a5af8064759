#pragma once

#include "platform/com/ComPtr.h"

#include <string>
#include <string_view>

/// What the CAD application's run-macro call answers. All but kNone are failures.
enum class MacroError : long
{
    kNone = 0,
    kInvalidArgument = 1,
    kOutOfMemory = 5,
    kInvalidProcedureName = 6,
    kParameterCount = 9,
    kException = 12,
    kOverflow = 13,
    kTypeMismatch = 14,
    kParameterNotOptional = 15,
    kCallFailed = 20, ///< also a module that does not compile
    kInvalidIndex = 22,
    kPermissionDenied = 23,
    kTooManyOpenFiles = 25,
    kFileOpenFailed = 28,
};

/// What the program that hosts a macro gives it. Either may be null.
struct MacroHost
{
    /// The object that the macro knows as `Application`.
    IDispatch* moApplication = nullptr;
    /// The library whose enumerations and types the macro may name, with or without the library's name before them.
    ITypeLib* moLibrary = nullptr;
};

struct MacroResult
{
    MacroError mlError = MacroError::kNone;
    std::wstring moMessage;
    int mlLine = 0;               ///< counted from 1; 0 when the failure belongs to no line
    std::wstring moLineText = {}; ///< that line as the source has it, without its indentation
};

/// Compiles a whole VBA module and, when it has no fault, runs one of its procedures on the calling thread.
MacroResult goRunMacro(std::wstring_view source, std::wstring_view procedure, const MacroHost& host);
