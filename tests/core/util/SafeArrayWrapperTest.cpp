#include "core/util/SafeArrayWrapper.h"

#include "platform/com/ComObject.h"

#include <gtest/gtest.h>

namespace
{
class Position final : public ComObject<IZvrPos>
{
public:
    STDMETHODIMP mlIsAtEnd() override { return S_OK; }
};
} // namespace

TEST(SafeArrayWrapper, DestroysOnlyWhatItOwns)
{
    SAFEARRAY* array = nullptr;
    {
        SafeArrayWrapper<ZvrSetupPageItem> pages;
        pages.mvCreateRecords(2);
        goCreateObject<Position>().mlCopyTo(&pages[1].moAddIn);
        array = pages.moDetach();
    }
    SafeArrayWrapper<ZvrSetupPageItem>().mvBorrow(array);
    EXPECT_EQ(array->cLocks, 0U);
    EXPECT_EQ(ModuleLock::mzlCount(), 1);
    {
        SafeArrayWrapper<ZvrSetupPageItem> pages;
        pages.mvAttach(array);
        pages.mvAttach(array);
        EXPECT_EQ(array->cLocks, 1U);
        EXPECT_EQ(ModuleLock::mzlCount(), 1);
    }
    EXPECT_EQ(ModuleLock::mzlCount(), 0);
}

TEST(SafeArrayWrapper, AnEmptyArrayExistsAndIsNotLocked)
{
    SafeArrayWrapper<ZvrMenuCommandItem> commands;
    commands.mvCreateRecords(0);
    EXPECT_EQ(commands.begin(), commands.end());

    SAFEARRAY* array = commands.moDetach();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArrayWrapper, WalksByTheElementSizeOfTheArray)
{
    long wide[] = {1, 10, -1, 2, 20, -1};
    SAFEARRAY array{1, FADF_STATIC, 3 * sizeof(long), 0, wide, {{2, 1}}};
    SafeArrayWrapper<ZvrIdPair> pairs;
    pairs.mvBorrow(&array);

    ASSERT_EQ(pairs.mlGetCount(), 2U);
    EXPECT_EQ(pairs[1].mlFileId, 2);
    EXPECT_EQ(pairs[1].mlFolderId, 20);
}

// A failure says what it is by its code; the array calls that have texts of their own are the creation and the lock.
TEST(SafeArrayWrapper, AnArrayWithoutBoundsIsRefusedByItsCodeAlone)
{
    SAFEARRAY noDimensions{};
    SafeArrayWrapper<ZvrIdPair> pairs;
    try
    {
        pairs.mvBorrow(&noDimensions);
        ADD_FAILURE() << "borrowed";
    }
    catch (const _com_error& error)
    {
        EXPECT_EQ(error.Error(), DISP_E_BADINDEX);
        EXPECT_EQ(error.Description().length(), 0U);
    }
    EXPECT_EQ(pairs.begin(), pairs.end());
}
