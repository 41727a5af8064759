#include "core/task/TaskValues.h"

#include "tests/support/vault/VaultFixture.h"

using TaskValues = VaultFixture;

TEST_F(TaskValues, AConfigurationAndAnInstanceAreReadAndWrittenAlike)
{
    for (IUnknown* task : std::initializer_list<IUnknown*>{moTaskConfig, moTaskInstance})
    {
        moTask.moVariables.clear();
        _variant_t value(L"stale");
        EXPECT_FALSE(gbGetTaskValue(task, L"Copies", &value));
        EXPECT_EQ(value.vt, VT_EMPTY);
        EXPECT_EQ(glGetTaskLong(task, L"Copies", 1), 1);

        gvSetTaskValue(task, L"Copies", goTextVariant(L"12"));
        EXPECT_EQ(moTask.moGet(L"Copies").vt, VT_BSTR);
        EXPECT_EQ(glGetTaskLong(task, L"Copies", 1), 12);
    }
}

TEST_F(TaskValues, TheHostsFailuresAndAnObjectThatIsNoTaskAreRaised)
{
    EXPECT_EQ(glGuard([&] { goGetTaskText(moVaultObject, L"OutputPath"); }), E_POINTER);

    moVault.moCalls.mvFail(standin::kAnyCall, E_ACCESSDENIED);
    EXPECT_EQ(glGuard([&] { goGetTaskText(moTaskInstance, L"OutputPath"); }), E_ACCESSDENIED);
    EXPECT_EQ(glGuard([&] { gvSetTaskValue(moTaskConfig, L"Copies", _variant_t(2L)); }), E_ACCESSDENIED);
}

TEST_F(TaskValues, TheKindIsScriptWhenAbsentAndStaysAsItWasWhenItCannotBeRead)
{
    e_taskKind kind = kUnknownTask;
    EXPECT_EQ(glReadTaskKind(moTaskInstance, kind), S_OK);
    EXPECT_EQ(kind, kScriptTask);

    moTask.mvSet(L"__type", L"2");
    EXPECT_EQ(glReadTaskKind(moTaskInstance, kind), S_OK);
    EXPECT_EQ(kind, kPrintTask);

    moTask.mvSet(L"__type", L"x");
    EXPECT_THROW(glReadTaskKind(moTaskInstance, kind), _com_error);
    moVault.moCalls.mvFail(standin::kAnyCall, E_ACCESSDENIED);
    EXPECT_EQ(glReadTaskKind(moTaskInstance, kind), E_ACCESSDENIED);
    EXPECT_EQ(kind, kPrintTask);
}
