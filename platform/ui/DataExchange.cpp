#include "platform/ui/DataExchange.h"

#include "platform/com/ComError.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Text.h"

#include <charconv>
#include <cmath>

namespace
{
// The fewest digits that read back as the same number, and no exponent.
std::wstring goFormatFloat(float number)
{
    char digits[64];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed);
    return {digits, written.ptr};
}
} // namespace

HWND ghGetControl(HWND dialog, int id)
{
    HWND control = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (!control)
        gvThrowComError(HRESULT_FROM_WIN32(ERROR_CONTROL_ID_NOT_FOUND));
    return control;
}

void DataExchange::mvText(int id, std::wstring& text) const
{
    if (mbIsSaving())
        text = moItem(id).moGetText();
    else
        moItem(id).mvSetText(text);
}

void DataExchange::mvText(int id, std::wstring& text, size_t limit) const
{
    if (!mbIsSaving())
        moItem(id).mlSend(EM_SETLIMITTEXT, limit);
    else if (moItem(id).moGetText().size() > limit)
        mvFail(id, L"Please enter no more than " + std::to_wstring(limit) + L" characters.");
    mvText(id, text);
}

template <class Number>
void DataExchange::mvReadNumber(int id, Number& number, const wchar_t* complaint) const
{
    const std::string text = goToBytes(goTrim(moItem(id).moGetText()), CP_UTF8);
    const char* end = text.data() + text.size();
    Number typed{};
    const auto read = std::from_chars(text.data(), end, typed);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(typed))
        mvFail(id, complaint);
    number = typed;
}

void DataExchange::mvInteger(int id, int& number) const
{
    if (mbIsSaving())
        mvReadNumber(id, number, L"Please enter an integer.");
    else
        moItem(id).mvSetText(std::to_wstring(number));
}

void DataExchange::mvFloat(int id, float& number) const
{
    if (mbIsSaving())
        mvReadNumber(id, number, L"Please enter a number.");
    else
        moItem(id).mvSetText(goFormatFloat(number));
}

void DataExchange::mvCheck(int id, bool& checked) const
{
    if (mbIsSaving())
        checked = moItem(id).mbIsChecked();
    else
        moItem(id).mvCheck(checked);
}

void DataExchange::mvCheck(int id, int& checked) const
{
    if (mbIsSaving())
        checked = moItem(id).mbIsChecked() ? 1 : 0;
    else
        moItem(id).mvCheck(checked != 0);
}

void DataExchange::mvRadio(std::initializer_list<int> ids, int& index) const
{
    int place = 0;
    for (const int id : ids)
    {
        if (!mbIsSaving())
            moItem(id).mvCheck(place == index);
        else if (moItem(id).mbIsChecked())
            index = place;
        ++place;
    }
}

void DataExchange::mvControl(int id, Control& control) const
{
    control = moItem(id);
}

void DataExchange::mvControl(int id, Window& window) const
{
    if (!window.mbExists())
        window.mvAttach(moItem(id).mhHandle());
}

void DataExchange::mvFail(int id, const std::wstring& message) const
{
    glMessageBox(mhDialog, message);
    mvFail(id);
}

void DataExchange::mvFail(int id) const
{
    const Control control = moItem(id);
    control.mvFocus();
    if (control.mlSend(WM_GETDLGCODE) & DLGC_HASSETSEL)
        control.mlSend(EM_SETSEL, 0, -1);
    throw Refusal();
}
