/*
 * Checks that replacing a placeholder in a string spares its escaped form, and that an object
 * shared by two lists is deleted once, with its last reference.
 */
#include "core/util/Lst.h"
#include "core/util/RefObj.h"
#include "core/util/Str.h"

#include <gtest/gtest.h>

TEST(Str, AnEscapeKeepsItsPlaceholderOutOfTheReplacement)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%1 of %1", L"5 of 5"},
        {L"%1 is 100%%1", L"5 is 100%%1"},
        {L"\n0\n %% %1", L"\n0\n %% 5"},
    };
    for (const auto& [pattern, expected] : cases)
    {
        // In "%1 is 100%%1" the first %1 becomes 5, while the %1 inside %%1 stays as it is, and
        // the escape is not shortened either.
        Str text(pattern);
        text.mvReplaceEscaped(L"%1", L"5", L"%%");
        EXPECT_EQ(text.moGetText(), expected);
    }
}

TEST(RefPtr, TheLastHolderDeletesTheObjectOnce)
{
    struct Counted : RefObj
    {
        explicit Counted(int& deletions) : mlDeletions(deletions) {}
        ~Counted() override { ++mlDeletions; }
        int& mlDeletions;
    };

    int deletions = 0;
    Lst<RefPtr<Counted>> list;
    list.mvAddTail(goMakeRef<Counted>(deletions));
    Lst<RefPtr<Counted>> copy = list;

    // The copied list has a reference of its own, so taking the object out of the first list must
    // not delete it yet.
    list.moRemoveHead();
    EXPECT_EQ(deletions, 0);
    copy.mvClear();
    EXPECT_EQ(deletions, 1);
}
