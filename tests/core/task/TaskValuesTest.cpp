#include "core/task/TaskValues.h"

#include "platform/com/ComObject.h"
#include "tests/support/vault/VaultFixture.h"

using TaskValues = VaultFixture;

namespace
{
HRESULT glAnswerKind(e_taskKind kind, VARIANT* value)
{
    value->vt = VT_I4;
    value->lVal = kind;
    return S_OK;
}

/// One object that is a task configuration of one kind and a task instance of another.
class TwoFacedTask final : public ComObject<IZvrTaskConfig>
{
public:
    STDMETHODIMP mlGetVariable(BSTR /*name*/, VARIANT* value) override { return glAnswerKind(kConvertTask, value); }
    STDMETHODIMP mlSetVariable(BSTR /*name*/, VARIANT* /*value*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetCardValue(long /*id*/, VARIANT* /*value*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlSetCardValue(long /*id*/, VARIANT* /*value*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetTaskName(BSTR* /*name*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlSetTaskFlags(long /*flags*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlSetSetupPages(SAFEARRAY* /*pages*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetMenuCommands(SAFEARRAY** /*commands*/) override { return E_NOTIMPL; }
    STDMETHODIMP mlSetMenuCommands(SAFEARRAY* /*commands*/) override { return E_NOTIMPL; }

private:
    IUnknown* moFindInterface(REFIID id) override
    {
        return id == __uuidof(IZvrTaskInstance) ? &moInstance : ComObject::moFindInterface(id);
    }

    struct InstanceFace final : IZvrTaskInstance
    {
        explicit InstanceFace(IZvrTaskConfig& outer) : moOuter(outer) {}

        STDMETHODIMP QueryInterface(REFIID id, void** answer) override { return moOuter.QueryInterface(id, answer); }
        STDMETHODIMP_(ULONG) AddRef() override { return moOuter.AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return moOuter.Release(); }
        STDMETHODIMP mlGetVariable(BSTR /*name*/, VARIANT* value) override { return glAnswerKind(kPrintTask, value); }
        STDMETHODIMP mlSetVariable(BSTR /*name*/, VARIANT* /*value*/) override { return E_NOTIMPL; }
        STDMETHODIMP mlGetKeyedValue(VARIANT* /*key*/, VARIANT* /*value*/) override { return E_NOTIMPL; }
        STDMETHODIMP mlGetInstanceGuid(BSTR* /*guid*/) override { return E_NOTIMPL; }
        STDMETHODIMP mlGetTaskName(BSTR* /*name*/) override { return E_NOTIMPL; }
        STDMETHODIMP mlGetStatus(long* /*status*/) override { return E_NOTIMPL; }
        STDMETHODIMP mlSetStatus(long /*status*/, long /*result*/, BSTR /*message*/, VARIANT* /*results*/,
                                 long /*flags*/) override
        {
            return E_NOTIMPL;
        }
        STDMETHODIMP mlSetProgressRange(long /*count*/, long /*position*/, BSTR /*text*/) override { return E_NOTIMPL; }
        STDMETHODIMP mlSetProgressPosition(long /*position*/, BSTR /*text*/) override { return E_NOTIMPL; }

        IZvrTaskConfig& moOuter;
    } moInstance{*this};
};
} // namespace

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
    EXPECT_EQ(glReadTaskKind(moTaskInstance, kind), S_FALSE);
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

// A host may hand over one object for both, and each command means the one that it names.
TEST_F(TaskValues, TheKindIsReadThroughTheInterfaceThatIsNamed)
{
    const auto task = goCreateObject<TwoFacedTask>();
    IUnknown* both = static_cast<IZvrTaskConfig*>(task.get());
    e_taskKind kind = kUnknownTask;
    EXPECT_EQ(glReadTaskKind(both, true, kind), S_OK);
    EXPECT_EQ(kind, kPrintTask);
    EXPECT_EQ(glReadTaskKind(both, false, kind), S_OK);
    EXPECT_EQ(kind, kConvertTask);

    EXPECT_EQ(glGuard([&] { glReadTaskKind(moTaskConfig, true, kind); }), E_POINTER);
    EXPECT_EQ(glGuard([&] { glReadTaskKind(moTaskInstance, false, kind); }), E_POINTER);
    EXPECT_EQ(glReadTaskKind(moTaskInstance, true, kind), S_FALSE);
    EXPECT_EQ(kind, kScriptTask);
    moTask.mvSet(L"__type", 2);
    EXPECT_EQ(glReadTaskKind(moTaskInstance, true, kind), S_OK);
    EXPECT_EQ(kind, kPrintTask);
}
