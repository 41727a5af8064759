// The macro builder's references to task variables: [Name] for a place inside a literal, {Name} for the raw text.

#include "core/task/MacroBuilder.h"

#include "core/task/OutputFormatTable.h"
#include "core/task/TaskValues.h"
#include "core/task/VbaText.h"
#include "platform/win/Text.h"

#include <unordered_map>

namespace
{
// What is no variable gives the empty text, so any other bracketed text vanishes from a macro.
std::wstring goValueText(HRESULT lookUp, const VARIANT& value)
{
    if (lookUp != S_OK && lookUp != S_FALSE)
        gvThrowComError(lookUp);
    return lookUp == S_OK ? MacroBuilder::moVariantToText(value) : std::wstring();
}

std::wstring goEncodedValue(IZvrTaskInstance* instance, const std::wstring& name)
{
    _variant_t value;
    const HRESULT lookUp = glReadTaskValue(instance, name, &value);
    if (value.vt == VT_I4 && gbEqualNoCase(name, L"FileFormat"))
        value = goTextVariant(goGetOutputFormatName(value.lVal));
    return goEncodeLinesForVbLiteral(goValueText(lookUp, value));
}

// "#12" names the card variable with the id 12.
std::wstring goRawValue(IZvrTaskInstance* instance, const std::wstring& name)
{
    _variant_t key = name.starts_with(L'#') ? _variant_t(_wtol(goTrim(name, L"#").c_str())) : goTextVariant(name);
    _variant_t value;
    const HRESULT lookUp = instance->mlGetKeyedValue(&key, &value);
    std::wstring text = goValueText(lookUp, value);
    glReplaceAll(text, L"\r\n", kVbLineFeedSplice);
    return text;
}

std::wstring goDateText(DATE date)
{
    Bstr text;
    return SUCCEEDED(VarBstrFromDate(date, LOCALE_USER_DEFAULT, 0, text.moOut())) ? text.moText() : L"Invalid DateTime";
}
} // namespace

// The result grows beside the text, so that a value is never searched for references.
void MacroBuilder::mvReplaceTaskVariables(std::wstring& text, wchar_t open, wchar_t close, IZvrTaskInstance* instance,
                                          bool encode)
{
    std::unordered_map<std::wstring, std::wstring> values;
    std::wstring result;
    size_t copied = 0;
    while (true)
    {
        const size_t start = text.find(open, copied);
        const size_t end = text.find(close, start);
        if (end == std::wstring::npos)
            break;

        const size_t nameStart = text.find_first_not_of(open, start);
        const auto [value, isNew] = values.try_emplace(text.substr(nameStart, end - nameStart));
        if (isNew)
            value->second = encode ? goEncodedValue(instance, value->first) : goRawValue(instance, value->first);
        result.append(text, copied, start - copied).append(value->second);
        copied = end + 1;
    }
    text = std::move(result.append(text, copied));
}

std::wstring MacroBuilder::moVariantToText(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_UI1:
    case VT_I2:
    case VT_I4:
        return std::to_wstring(glToLong(value));
    case VT_R4:
        return goFormat(L"%f", value.fltVal);
    case VT_R8:
        return goFormat(L"%f", value.dblVal);
    case VT_DATE:
        return goDateText(value.date);
    case VT_BSTR:
        return goText(value.bstrVal);
    case VT_BOOL:
        return value.boolVal != VARIANT_FALSE ? L"True" : L"False";
    default:
        return {};
    }
}
