#pragma once

#include "platform/ui/Window.h"

#include <initializer_list>
#include <string>

/// A dialog's control; raises when there is none.
HWND ghGetControl(HWND dialog, int id);

/// One pass over a dialog's fields and controls, in either direction. Input that cannot be taken shows a message,
/// gets the focus and ends the pass; the fields before it have their new values.
class DataExchange
{
public:
    enum class Direction
    {
        ToControls,
        ToFields
    };

    /// Raised to end the pass; the dialog catches it.
    struct Refusal
    {
    };

    DataExchange(HWND dialog, Direction direction) : mhDialog(dialog), mlDirection(direction) {}

    bool mbIsSaving() const { return mlDirection == Direction::ToFields; }
    Control moItem(int id) const { return Control(ghGetControl(mhDialog, id)); }

    void mvText(int id, std::wstring& text) const;
    /// Also limits what can be typed into the edit.
    void mvText(int id, std::wstring& text, size_t limit) const;
    void mvInteger(int id, int& number) const;
    /// Numbers have a decimal point, whatever the user's language.
    void mvFloat(int id, float& number) const;
    void mvCheck(int id, bool& checked) const;
    void mvCheck(int id, int& checked) const;
    /// `index` is the place of the checked button among `ids`; it stays as it is while none is checked.
    void mvRadio(std::initializer_list<int> ids, int& index) const;

    /// Binds a field to its control. A Window is attached, the first time.
    void mvControl(int id, Control& control) const;
    void mvControl(int id, Window& window) const;

    /// Refuses the input of a control, with a message unless the caller has shown its own.
    [[noreturn]] void mvFail(int id, const std::wstring& message) const;
    [[noreturn]] void mvFail(int id) const;

private:
    template <class Number>
    void mvReadNumber(int id, Number& number, const wchar_t* complaint) const;

    HWND mhDialog;
    Direction mlDirection;
};
