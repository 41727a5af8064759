#include "standin/vba/Collection.h"

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"
#include "platform/win/Text.h"
#include "standin/vba/Errors.h"

#include <algorithm>

namespace vba
{
// {6D0F3A41-58C2-4E1B-9A7E-2F4C8B1D7E53}
const IID kCollectionInterface = {0x6d0f3a41, 0x58c2, 0x4e1b, {0x9a, 0x7e, 0x2f, 0x4c, 0x8b, 0x1d, 0x7e, 0x53}};

namespace
{
enum Member : DISPID
{
    kItem = DISPID_VALUE,
    kAdd = 1,
    kCount = 2,
    kRemove = 3,
};

constexpr std::pair<const wchar_t*, DISPID> kMembers[] = {
    {L"Item", kItem}, {L"Add", kAdd}, {L"Count", kCount}, {L"Remove", kRemove}, {L"_NewEnum", DISPID_NEWENUM},
};

/// Hands out a copy of the items that the collection held when the enumeration began.
class ItemEnumerator : public ComObject<IEnumVARIANT>
{
public:
    explicit ItemEnumerator(Values items) : moItems(std::move(items)) {}

    STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* given) override
    {
        ULONG count = 0;
        for (; count < wanted && mlNext < moItems.size(); ++count)
        {
            VariantInit(&items[count]);
            VariantCopy(&items[count], &moItems[mlNext++]);
        }
        if (given)
            *given = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG count) override
    {
        mlNext = std::min(moItems.size(), mlNext + count);
        return mlNext < moItems.size() ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        mlNext = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** copy) override { return goCreateObject<ItemEnumerator>(moItems).mlCopyTo(copy); }

private:
    Values moItems;
    size_t mlNext = 0;
};

/// An ordered list of items, each with an optional key that is unique without regard to case.
class Collection : public ComObject<IDispatch>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* members) override
    {
        const auto* found =
            std::ranges::find_if(kMembers, [&](const auto& member) { return gbEqualNoCase(member.first, names[0]); });
        std::fill(members, members + count, DISPID_UNKNOWN);
        if (found == std::end(kMembers))
            return DISP_E_UNKNOWNNAME;
        members[0] = found->second;
        return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT*) override
    {
        if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0 || parameters->cNamedArgs != 0)
            return DISP_E_MEMBERNOTFOUND;
        Values arguments;
        for (UINT index = parameters->cArgs; index-- > 0;)
        {
            Value argument;
            if (FAILED(VariantCopyInd(&argument, &parameters->rgvarg[index])))
                return E_OUTOFMEMORY;
            arguments.push_back(argument);
        }
        try
        {
            Value answer = moCall(member, arguments);
            if (result)
                *result = answer.Detach();
            return S_OK;
        }
        catch (...)
        {
            const RuntimeError error = goCaughtError();
            if (!exception)
                return E_FAIL;
            *exception = {};
            exception->wCode = WORD(error.mlNumber);
            exception->bstrDescription = goAllocBstr(error.moDescription);
            return DISP_E_EXCEPTION;
        }
    }

protected:
    IUnknown* moFindInterface(REFIID id) override
    {
        return id == kCollectionInterface ? static_cast<IDispatch*>(this) : ComObject::moFindInterface(id);
    }

private:
    struct Entry
    {
        Value moItem;
        std::optional<std::wstring> moKey;
    };

    static void gvCount(const Values& arguments, size_t least, size_t most)
    {
        if (arguments.size() < least || arguments.size() > most)
            gvRaise(kWrongArgumentCount);
        if (least > 0 && gbIsMissing(arguments[0]))
            gvRaise(kArgumentNotOptional);
    }

    Value moCall(DISPID member, const Values& arguments)
    {
        switch (member)
        {
        case kItem:
            gvCount(arguments, 1, 1);
            return moEntries[mlPosition(arguments[0])].moItem;
        case kAdd:
            gvCount(arguments, 1, 4);
            mvAdd(arguments);
            return {};
        case kCount:
            gvCount(arguments, 0, 0);
            return long(moEntries.size());
        case kRemove:
            gvCount(arguments, 1, 1);
            moEntries.erase(moEntries.begin() + long(mlPosition(arguments[0])));
            return {};
        case DISPID_NEWENUM: {
            Values items;
            for (const Entry& entry : moEntries)
                items.push_back(entry.moItem);
            Value enumerator;
            enumerator.vt = VT_UNKNOWN;
            glCheck(goCreateObject<ItemEnumerator>(std::move(items)).mlCopyTo(&enumerator.punkVal));
            return enumerator;
        }
        default:
            gvRaise(kUnknownMember);
        }
    }

    void mvAdd(const Values& arguments)
    {
        const auto given = [&](size_t index) { return index < arguments.size() && !gbIsMissing(arguments[index]); };
        Entry entry{arguments[0], std::nullopt};
        if (given(1))
        {
            if (goPlain(arguments[1]).vt != VT_BSTR)
                gvRaise(kTypeMismatch);
            entry.moKey = goToLower(goAsText(arguments[1]));
            if (std::ranges::any_of(moEntries, [&](const Entry& other) { return other.moKey == entry.moKey; }))
                gvRaise(kKeyInUse);
        }
        if (given(2) && given(3))
            gvRaise(kInvalidCall);
        size_t at = moEntries.size();
        if (given(2))
            at = mlPosition(arguments[2]);
        else if (given(3))
            at = mlPosition(arguments[3]) + 1;
        moEntries.insert(moEntries.begin() + long(at), std::move(entry));
    }

    /// By a key, or by a position that counts from 1.
    size_t mlPosition(const Value& index) const
    {
        const Value plain = goPlain(index);
        if (plain.vt == VT_BSTR)
        {
            const std::wstring key = goToLower(goAsText(plain));
            const auto found = std::ranges::find_if(moEntries, [&](const Entry& entry) { return entry.moKey == key; });
            if (found == moEntries.end())
                gvRaise(kInvalidCall);
            return size_t(found - moEntries.begin());
        }
        const long position = glAsLong(plain);
        if (position < 1 || size_t(position) > moEntries.size())
            gvRaise(kSubscriptOutOfRange);
        return size_t(position - 1);
    }

    std::vector<Entry> moEntries;
};
} // namespace

Value goNewObject(const IID& kind)
{
    if (kind != kCollectionInterface)
        gvRaise(kCannotCreateObject);
    Value object = goNothing();
    glCheck(goCreateObject<Collection>().mlCopyTo(&object.pdispVal));
    return object;
}

std::optional<std::wstring> goOwnClassName(IUnknown* object)
{
    void* collection = nullptr;
    if (!object || FAILED(object->QueryInterface(kCollectionInterface, &collection)))
        return std::nullopt;
    static_cast<IUnknown*>(collection)->Release();
    return L"Collection";
}
} // namespace vba
