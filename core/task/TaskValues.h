#pragma once

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"

#include <optional>
#include <string>
#include <type_traits>

enum e_taskKind : long
{
    kUnknownTask = 0,
    kConvertTask = 1,
    kPrintTask = 2,
    kScriptTask = 3
};

// A task object is the task configuration during set-up and the task instance after it. Each of these functions
// raises E_POINTER for an object that is neither.

/// The host's own answer: S_FALSE, with an empty value, for a variable that was never written.
HRESULT glReadTaskValue(IUnknown* task, const std::wstring& name, VARIANT* value);
HRESULT glWriteTaskValue(IUnknown* task, const std::wstring& name, const VARIANT& value);

/// False for a variable that was never written. The host's failures are raised.
bool gbGetTaskValue(IUnknown* task, const std::wstring& name, VARIANT* value);
void gvSetTaskValue(IUnknown* task, const std::wstring& name, const VARIANT& value);

// A variable converted to a type, or the given value when it was never written. Failures are raised.
std::wstring goGetTaskText(IUnknown* task, const std::wstring& name, const std::wstring& whenAbsent = {});
long glGetTaskLong(IUnknown* task, const std::wstring& name, long whenAbsent);
bool gbGetTaskBool(IUnknown* task, const std::wstring& name, bool whenAbsent);

/// A variable converted by `convert`, or nothing when it was never written or holds a value that `convert` refuses: a
/// reader that does with a default for either goes on to its next value. The conversion's failure goes to
/// `unconvertible` when one is given. A failed read is raised, whatever its code.
template <class Convert>
auto goFindTaskValue(IUnknown* task, const std::wstring& name, Convert convert, HRESULT* unconvertible = nullptr)
    -> std::optional<std::invoke_result_t<Convert&, const VARIANT&>>
{
    _variant_t stored;
    if (!gbGetTaskValue(task, name, &stored))
        return std::nullopt;
    try
    {
        return convert(stored);
    }
    catch (const _com_error& error)
    {
        if (unconvertible)
            *unconvertible = error.Error();
        return std::nullopt;
    }
}

/// Reads "__type": a task without it is a script task, and the read's own S_FALSE is returned. A failing read is
/// returned and leaves the kind as it was; a value that is no number is raised. The number is not checked against the
/// known kinds.
HRESULT glReadTaskKind(IUnknown* task, e_taskKind& kind);

/// The same through the one interface that is named, the task instance's or the task configuration's, so that an object
/// that is both is read as the caller means it. An object without that interface is raised as E_POINTER.
HRESULT glReadTaskKind(IUnknown* task, bool fromInstance, e_taskKind& kind);
