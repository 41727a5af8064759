#include "standin/cad/Automation.h"

namespace
{
_variant_t goReadElement(SAFEARRAY* array, VARTYPE type, long index)
{
    _variant_t element;
    if (type == VT_VARIANT)
        glCheck(SafeArrayGetElement(array, &index, &element));
    else
    {
        glCheck(SafeArrayGetElement(array, &index, &element.llVal));
        element.vt = type;
    }
    return element;
}
} // namespace

void gvRequireArgument(bool condition, const std::wstring& description)
{
    if (!condition)
        gvThrowComError(E_INVALIDARG, description);
}

HRESULT glReportCaught() noexcept
{
    try
    {
        throw;
    }
    catch (const _com_error& error)
    {
        SetErrorInfo(0, ComPtr<IErrorInfo>(error.ErrorInfo(), false));
        return error.Error();
    }
    catch (...)
    {
        return glCaughtResult();
    }
}

_variant_t goMakeList(const std::vector<_variant_t>& entries)
{
    _variant_t list;
    if (entries.empty())
        return list;
    list.parray = SafeArrayCreateVector(VT_VARIANT, 0, entries.size());
    glCheck(list.parray ? S_OK : E_OUTOFMEMORY);
    list.vt = VT_ARRAY | VT_VARIANT;
    for (long index = 0; index < std::ssize(entries); ++index)
        glCheck(SafeArrayPutElement(list.parray, &index, const_cast<_variant_t*>(&entries[index])));
    return list;
}

_variant_t goMakeList(const std::vector<std::wstring>& texts)
{
    std::vector<_variant_t> entries;
    for (const std::wstring& text : texts)
        entries.push_back(goTextVariant(text));
    return goMakeList(entries);
}

std::vector<_variant_t> goReadList(const VARIANT& list)
{
    _variant_t value;
    glCheck(VariantCopyInd(&value, const_cast<VARIANT*>(&list)));
    const bool isArray = (value.vt & VT_ARRAY) != 0;
    if (value.vt == VT_EMPTY || value.vt == VT_NULL || (isArray && !value.parray))
        return {};
    if (!isArray)
        return {value};

    const auto type = static_cast<VARTYPE>(value.vt & VT_TYPEMASK);
    gvRequireArgument(value.parray->cDims == 1 && type != VT_DECIMAL && type != VT_RECORD, L"A list was expected.");
    const SAFEARRAYBOUND bounds = value.parray->rgsabound[0];
    std::vector<_variant_t> entries;
    for (ULONG position = 0; position < bounds.cElements; ++position)
        entries.push_back(goReadElement(value.parray, type, bounds.lLbound + static_cast<long>(position)));
    return entries;
}

std::vector<std::wstring> goReadTextList(const VARIANT& list)
{
    std::vector<std::wstring> texts;
    for (const _variant_t& entry : goReadList(list))
        texts.push_back(goToText(entry));
    return texts;
}
