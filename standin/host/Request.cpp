#include "standin/host/Request.h"

#include "platform/com/ComError.h"
#include "platform/com/Variant.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/document/Record.h"

#include <charconv>
#include <cmath>

namespace standin
{
namespace
{
template <class Number>
bool gbParseAll(const std::string& text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

_variant_t goParseValue(const std::wstring& text)
{
    const std::string bytes = goToBytes(text, CP_UTF8);
    if (long whole = 0; gbParseAll(bytes, whole))
        return whole;
    if (double real = 0; bytes.find('.') != std::string::npos && gbParseAll(bytes, real))
        return real;
    if (text == L"true" || text == L"false")
        return text == L"true";
    return goTextVariant(text);
}

bool gbParseDecimal(const std::wstring& text, double& real)
{
    return gbParseAll(goToBytes(text, CP_UTF8), real) && std::isfinite(real);
}

constexpr struct
{
    VARTYPE mlType;
    const wchar_t* moDescription;
} kTypeNames[] = {
    {VT_BOOL, L"true or false"}, {VT_I4, L"a whole number"}, {VT_R4, L"a decimal"},
    {VT_R8, L"a decimal"},       {VT_BSTR, L"a text"},
};

TaskKind glParseKind(const std::wstring& text)
{
    for (const TaskKind kind : {TaskKind::Convert, TaskKind::Print, TaskKind::Script})
        if (gbEqualNoCase(text, goTaskName(kind)))
            return kind;
    gvThrowComError(E_INVALIDARG, L"There is no task of the kind \"" + text + L"\".");
}

std::wstring goReadMacro(const std::wstring& path)
{
    constexpr wchar_t kByteOrderMark = 0xFEFF;
    const std::optional<std::string> bytes = goReadFile(path);
    if (!bytes)
        gvThrowComError(E_INVALIDARG, L"The macro " + path + L" cannot be read.");
    const std::wstring text = goFromBytes(*bytes, CP_UTF8);
    return text.starts_with(kByteOrderMark) ? text.substr(1) : text;
}

void gvApplyOption(Request& request, const std::wstring& option, const std::wstring& value)
{
    if (option == L"--select")
        request.moPaths.push_back(value);
    else if (option == L"--script")
        request.moVariables[L"__script"] = goTextVariant(goReadMacro(value));
    else if (option == L"--keep-macro")
        request.moMacroCopyPath = goCanonicalPath(value);
    else if (const auto [name, text] = goSplitOnce(value, L'='); option == L"--set")
    {
        request.moVariables[name] = goParseValue(text);
        request.moTexts[name] = text;
    }
    else
        gvThrowComError(E_INVALIDARG, L"There is no option " + option + L".");
}
} // namespace

std::optional<_variant_t> goParseValueAs(const std::wstring& text, VARTYPE type)
{
    long whole = 0;
    double real = 0;
    switch (type)
    {
    case VT_BOOL:
        return text == L"true" || text == L"false" ? std::optional<_variant_t>(text == L"true") : std::nullopt;
    case VT_I4:
        return gbParseAll(goToBytes(text, CP_UTF8), whole) ? std::optional<_variant_t>(whole) : std::nullopt;
    case VT_R4:
        return gbParseDecimal(text, real) ? std::optional<_variant_t>(static_cast<float>(real)) : std::nullopt;
    case VT_R8:
        return gbParseDecimal(text, real) ? std::optional<_variant_t>(real) : std::nullopt;
    case VT_BSTR:
        return goTextVariant(text);
    default:
        return goParseValue(text);
    }
}

std::wstring goDescribeType(VARTYPE type)
{
    for (const auto& each : kTypeNames)
        if (each.mlType == type)
            return each.moDescription;
    return goFormat(L"a value of the type %u", static_cast<unsigned>(type));
}

Request goParseRequest(const std::vector<std::wstring>& arguments)
{
    const bool attended = arguments.size() > 2 && arguments[2] == L"--ui";
    const size_t firstOption = attended ? 3 : 2;
    if (arguments.size() < firstOption || (arguments.size() - firstOption) % 2 != 0)
        gvThrowComError(E_INVALIDARG, L"Expected a kind of task, a vault, and options with one value each.");

    Request request;
    request.mlKind = glParseKind(arguments[0]);
    request.moVaultFolder = arguments[1];
    request.mbAttended = attended;
    for (size_t index = firstOption; index < arguments.size(); index += 2)
        gvApplyOption(request, arguments[index], arguments[index + 1]);
    if (request.moPaths.empty() && !attended)
        request.moPaths = {L"."};
    return request;
}
} // namespace standin
