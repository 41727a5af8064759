#pragma once

#include "standin/vba/Macro.h"

namespace vba
{
/// A fault that keeps the whole module from running.
struct CompileError
{
    std::wstring moMessage;
    int mlLine = 0;
};

/// What `On Error` catches and `Err` shows.
struct RuntimeError
{
    long mlNumber = 0;
    std::wstring moDescription;
    int mlLine = 0;
    std::wstring moSource = {};
};

enum ErrorNumber : long
{
    kReturnWithoutGoSub = 3,
    kInvalidCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kArrayLocked = 10,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kResumeWithoutError = 20,
    kOutOfStack = 28,
    kBadFileNumber = 52,
    kFileNotFound = 53,
    kFileAlreadyOpen = 55,
    kTooManyFiles = 67,
    kPermissionDenied = 70,
    kFileAccessError = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
    kInvalidPattern = 93,
    kInvalidUseOfNull = 94,
    kObjectRequired = 424,
    kCannotCreateObject = 429,
    kUnknownMember = 438,
    kArgumentNotOptional = 449,
    kWrongArgumentCount = 450,
    kEntryPointNotFound = 453,
    kKeyInUse = 457,
};

/// Raises a run-time error; without a description it gets the language's own for that number.
[[noreturn]] void gvRaise(long number, const std::wstring& description = {});

/// The language's own text for the error number.
std::wstring goErrorText(long number);

/// The error number under which a macro sees a failed COM call.
long glErrorNumber(HRESULT failure);

/// The run-time error that stands for the exception being handled. For use in a catch block only. An error that names
/// no source has the project's name as its source.
RuntimeError goCaughtError();

/// What the host is told about an error that the macro did not handle.
MacroError glMacroError(long number);
} // namespace vba
