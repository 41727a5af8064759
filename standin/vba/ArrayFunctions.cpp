#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Operators.h"
#include "standin/vba/Runtime.h"

namespace vba
{
namespace
{
/// The bounds of the dimension that the second argument names, the first by default.
SAFEARRAYBOUND goDimension(const Call& call)
{
    const Bounds bounds = goAllBoundsOf(call[0]);
    const long dimension = call.mlNumber(1, 1);
    if (dimension < 1 || size_t(dimension) > bounds.size())
        gvRaise(kSubscriptOutOfRange);
    return bounds[size_t(dimension - 1)];
}

Value goLBound(const Call& call)
{
    return goDimension(call).lLbound;
}

Value goUBound(const Call& call)
{
    const SAFEARRAYBOUND bounds = goDimension(call);
    return bounds.lLbound + (long(bounds.cElements) - 1);
}

/// (texts, wanted, keep those that hold it, comparison)
Value goFilter(const Call& call)
{
    if (goAllBoundsOf(call[0]).size() != 1)
        gvRaise(kTypeMismatch);
    const bool comparesText = call.mbComparesText(3);
    const std::wstring wanted = comparesText ? goToLower(call.moText(1)) : call.moText(1);
    const bool keeps = !call.mbHas(2) || gbIsTrue(call[2]);
    Values kept;
    for (const Value& item : goItemsOf(call[0]))
    {
        const std::wstring text = comparesText ? goToLower(goAsText(item)) : goAsText(item);
        if ((text.find(wanted) != std::wstring::npos) == keeps)
            kept.push_back(goTextVariant(goAsText(item)));
    }
    return goArrayOf(kept, VT_BSTR);
}

const Builtin kArrayFunctions[] = {
    {L"LBound", 1, 2, VT_I4, &goLBound},
    {L"UBound", 1, 2, VT_I4, &goUBound},
    {L"Filter", 2, 4, VT_VARIANT, &goFilter},
};
} // namespace

std::span<const Builtin> goArrayFunctions()
{
    return kArrayFunctions;
}
} // namespace vba
