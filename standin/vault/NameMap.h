#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

namespace standin
{
struct LessNoCase
{
    bool operator()(std::wstring_view left, std::wstring_view right) const
    {
        return CompareStringOrdinal(left.data(), static_cast<int>(left.size()), right.data(),
                                    static_cast<int>(right.size()), TRUE) == CSTR_LESS_THAN;
    }
};

/// The vault ignores case in paths and in every kind of name.
template <class Value>
using NameMap = std::map<std::wstring, Value, LessNoCase>;

/// A map's value for the key; null when it has none.
template <class Map>
auto* goFind(Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
} // namespace standin
