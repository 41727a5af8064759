#pragma once

#include "core/task/TaskValues.h"

#include <initializer_list>
#include <string>
#include <vector>

/// The stored values that a page could not convert, each with the failure of its conversion. The page shows a default
/// in the place of each. A launch shows only what is left to the user, and the default of a value that the user is not
/// shown must not replace the task's own. What is shown follows the format that the user chooses, and each default is
/// told once, when it is first shown.
class UnconvertedValues
{
public:
    /// goFindTaskValue, noting a value that cannot be converted. A read that fails is raised.
    template <class Convert>
    auto moFind(IUnknown* task, const wchar_t* name, Convert convert)
    {
        HRESULT failure = S_OK;
        auto value = goFindTaskValue(task, name, convert, &failure);
        mvNote(name, failure);
        return value;
    }

    /// Nothing for a failure that is S_OK.
    void mvNote(const wchar_t* name, HRESULT failure);

    /// Forgets an earlier load.
    void mvClear() { moValues.clear(); }

    /// Before what is withheld is decided again, for another layout.
    void mvWithholdNone();
    /// The user sees none of these while `hidden` holds.
    void mvWithhold(bool hidden, std::initializer_list<const wchar_t*> names);
    void mvWithholdAll();

    /// The failure of the first value that was not converted, is shown and has not been told; S_OK when there is none.
    /// Every value shown counts as told from then on.
    HRESULT mlTakeUntold();

    /// Writes the value unless it stands for one that was withheld. Failures are raised.
    void mvWrite(IUnknown* task, const wchar_t* name, const VARIANT& value) const;
    bool mbMayWrite(const wchar_t* name) const;

private:
    struct Value
    {
        std::wstring moName;
        HRESULT mlFailure;
        bool mbWithheld = false;
        bool mbTold = false;
    };

    std::vector<Value> moValues;
};
