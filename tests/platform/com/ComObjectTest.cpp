/*
 * Checks the COM groundwork: how long an object keeps the module locked, whose identity an
 * aggregated object shows, which result code an exception turns into, and whether the type library
 * describes the records as the compiler lays them out. The lifetime tests read the lock count that
 * ModuleLock keeps for the whole module, so an object that outlives its test would also upset the
 * next one.
 */
#include "platform/com/ClassFactory.h"
#include "platform/sdk/Vault.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
class Position final : public ComObject<IZvrPos>
{
public:
    STDMETHODIMP mlIsAtEnd() override { return S_OK; }
};

// Plays the outer object of an aggregation and owns the inner one through moPart.
class Aggregate final : public ComObject<IZvrHookCallback>
{
public:
    STDMETHODIMP mlAddHook(long, long) override { return S_OK; }

    ComPtr<IUnknown> moPart;
};
} // namespace

TEST(ComObject, HoldsTheModuleUntilItsLastRelease)
{
    // The pointer that goCreateObject returns is gone at the end of this statement, which leaves
    // position as the only holder.
    ComPtr<IZvrPos> position = goCreateObject<Position>().get();
    // The same missing interface is reported in two ways: goTryQuery gives an empty pointer and
    // goQuery raises.
    EXPECT_FALSE(goTryQuery<IDispatch>(position));
    EXPECT_THROW(goQuery<IDispatch>(position), _com_error);
    EXPECT_EQ(ModuleLock::mzlCount(), 1);

    position = nullptr;
    EXPECT_EQ(ModuleLock::mzlCount(), 0);
}

TEST(ComObject, AnAggregatedObjectHasTheIdentityOfTheOuterOne)
{
    {
        const auto factory = goCreateObject<ClassFactory<Position>>();
        const auto outer = goCreateObject<Aggregate>();
        // CreateInstance stores the new reference right in the member, so moPart owns it without
        // another AddRef.
        void** part = reinterpret_cast<void**>(&outer->moPart);
        // COM lets an outer object ask for nothing but IUnknown at creation, because that is the
        // one interface the inner object answers for itself.
        EXPECT_EQ(factory->CreateInstance(outer.get(), IID_IZvrPos, part), CLASS_E_NOAGGREGATION);
        ASSERT_EQ(factory->CreateInstance(outer.get(), IID_IUnknown, part), S_OK);

        // Asking the part for IZvrPos and that pointer for IUnknown must lead back to the outer
        // object, since COM compares objects by their IUnknown.
        const auto position = goQuery<IZvrPos>(outer->moPart);
        EXPECT_EQ(goQuery<IUnknown>(position).GetInterfacePtr(), outer->moInnerUnknown());
    }
    // The inner block has ended, so the factory, the outer object and its part have let go before
    // the count is read.
    EXPECT_EQ(ModuleLock::mzlCount(), 0);
}

TEST(ComError, EveryExceptionBecomesAResultAtTheBoundary)
{
    EXPECT_EQ(glGuard([] { return S_FALSE; }), S_FALSE);
    EXPECT_EQ(glGuard([] { gvThrowComError(E_ACCESSDENIED); }), E_ACCESSDENIED);
    // Using an empty pointer raises E_POINTER instead of calling through null.
    EXPECT_EQ(glGuard([] { ComPtr<IZvrPos>()->mlIsAtEnd(); }), E_POINTER);
    EXPECT_EQ(glGuard([] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(glGuard([] { throw std::logic_error("anything else"); }), E_FAIL);
}

TEST(ComError, CarriesItsDescription)
{
    try
    {
        gvThrowComError(E_FAIL, L"Out of paper.");
    }
    catch (const _com_error& error)
    {
        EXPECT_STREQ(error.Description(), L"Out of paper.");
    }
}

TEST(VaultTypeLibrary, DescribesTheRecordsUnderTheirIdentifiers)
{
    // A record whose size in the type library differs from sizeof would be copied wrongly when it
    // is marshalled, so a changed structure has to be changed in both places.
    const std::pair<GUID, ULONG> records[] = {
        {__uuidof(ZvrSelectionItem), sizeof(ZvrSelectionItem)},
        {__uuidof(ZvrIdPair), sizeof(ZvrIdPair)},
        {__uuidof(ZvrResultFileItem), sizeof(ZvrResultFileItem)},
        {__uuidof(ZvrSetupPageItem), sizeof(ZvrSetupPageItem)},
        {__uuidof(ZvrMenuCommandItem), sizeof(ZvrMenuCommandItem)},
        {__uuidof(ZvrListColumn), sizeof(ZvrListColumn)},
        {__uuidof(ZvrListItem), sizeof(ZvrListItem)},
        {__uuidof(ZvrAddResult), sizeof(ZvrAddResult)},
    };
    for (const auto& [id, expectedSize] : records)
    {
        ComPtr<IRecordInfo> info;
        ASSERT_EQ(GetRecordInfoFromGuids(LIBID_ZvrLib, kZvrLibMajor, kZvrLibMinor, kZvrLibLocale, id, &info), S_OK);
        ULONG size = 0;
        info->GetSize(&size);
        EXPECT_EQ(size, expectedSize);
    }
}
