#include "tests/support/vault/OddValues.h"

#include "platform/com/ComError.h"

_variant_t goMakeOddValue(e_oddValue kind)
{
    constexpr size_t kVeryLong = 100'000;
    _variant_t value;
    ComPtr<IDispatch> object;
    switch (kind)
    {
    case kArrayValue:
        value.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
        value.vt = VT_ARRAY | VT_VARIANT;
        return value;
    case kObjectValue:
        glCheck(object.CreateInstance(L"Scripting.Dictionary"));
        return object.GetInterfacePtr();
    case kNullValue:
        value.vt = VT_NULL;
        return value;
    case kWordValue:
        return goTextVariant(L"perhaps");
    default:
        return goTextVariant(std::wstring(kVeryLong, L'x'));
    }
}

std::string goNameOddValue(const testing::TestParamInfo<e_oddValue>& kind)
{
    constexpr const char* kNames[] = {"Array", "Object", "Null", "Word", "VeryLongText"};
    return kNames[kind.param];
}
