#include "standin/vba/Like.h"

#include "standin/vba/Errors.h"

#include <algorithm>
#include <vector>

namespace vba
{
namespace
{
/// One position of a pattern: a set of characters, taken once or, for "*", any number of times.
struct CharacterSet
{
    std::vector<std::pair<wchar_t, wchar_t>> moRanges = {};
    bool mbNegated = false;
    bool mbRepeats = false;

    bool mbHolds(wchar_t character) const
    {
        const auto covers = [&](const auto& range) { return range.first <= character && character <= range.second; };
        return std::ranges::any_of(moRanges, covers) != mbNegated;
    }
};

CharacterSet goParseList(std::wstring_view list)
{
    CharacterSet set{.mbNegated = list.size() > 1 && list.front() == L'!'};
    list.remove_prefix(set.mbNegated ? 1 : 0);
    while (!list.empty())
    {
        const size_t length = list.size() >= 3 && list[1] == L'-' ? 3 : 1;
        if (list[length - 1] < list.front())
            gvRaise(kInvalidPattern);
        set.moRanges.emplace_back(list.front(), list[length - 1]);
        list.remove_prefix(length);
    }
    return set;
}

std::vector<CharacterSet> goParsePattern(std::wstring_view pattern)
{
    std::vector<CharacterSet> sets;
    for (size_t at = 0; at < pattern.size(); ++at)
    {
        const wchar_t character = pattern[at];
        if (character == L'*' || character == L'?')
            sets.push_back({.mbNegated = true, .mbRepeats = character == L'*'});
        else if (character == L'#')
            sets.push_back({.moRanges = {{L'0', L'9'}}});
        else if (character != L'[')
            sets.push_back({.moRanges = {{character, character}}});
        else
        {
            const size_t close = pattern.find(L']', at);
            if (close == std::wstring_view::npos)
                gvRaise(kInvalidPattern);
            if (close > at + 1)
                sets.push_back(goParseList(pattern.substr(at + 1, close - at - 1)));
            at = close;
        }
    }
    return sets;
}
} // namespace

bool gbIsLike(std::wstring_view text, std::wstring_view pattern)
{
    // matches[n]: the pattern so far matches the first n characters.
    std::vector<bool> matches(text.size() + 1);
    matches[0] = true;
    for (const CharacterSet& set : goParsePattern(pattern))
    {
        std::vector<bool> next = set.mbRepeats ? matches : std::vector<bool>(matches.size());
        for (size_t length = 0; length < text.size(); ++length)
        {
            if ((set.mbRepeats ? next[length] : matches[length]) && set.mbHolds(text[length]))
                next[length + 1] = true;
        }
        matches = std::move(next);
    }
    return matches.back();
}
} // namespace vba
