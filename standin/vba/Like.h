#pragma once

#include <string_view>

namespace vba
{
/// The `Like` operator, which heeds case. Raises for a pattern that is not valid.
bool gbIsLike(std::wstring_view text, std::wstring_view pattern);
} // namespace vba
