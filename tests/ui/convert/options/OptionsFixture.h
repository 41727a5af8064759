#pragma once

#include "platform/win/Text.h"
#include "res/OptionDialogs.h"
#include "tests/support/ui/PageTest.h"
#include "ui/convert/options/CAdvancedConvOpDlg.h"

#include <set>

using Use = std::function<void(const Control&)>;
using Ids = std::set<int>;

class OptionsFixture : public PageTest
{
protected:
    /// Opens the format's dialog, and presses `button` after `use`. Returns what the dialog ended with.
    int mlEdit(e_outputFormat format, const Use& use, int button = IDOK)
    {
        CAdvancedConvOpDlg host(moTaskConfig, format, goGetOutputFormatName(format), moVaultObject);
        return mlRun(host, [&](const Control& dialog) {
            use(dialog);
            gvClick(dialog, button);
        });
    }

    void mvSaveWithoutUI(e_outputFormat format)
    {
        CAdvancedConvOpDlg(moTaskConfig, format, {}, moVaultObject).mvSaveWithoutUI(moParent.mhHandle());
    }

    /// A variable, written so that its type shows: 1, true, 1.00 or '1'.
    std::wstring moStored(const std::wstring& name) const
    {
        const _variant_t value = moTask.moGet(name);
        switch (value.vt)
        {
        case VT_I4:
            return goToText(value);
        case VT_BOOL:
            return value.boolVal == VARIANT_TRUE ? L"true" : L"false";
        case VT_R8:
            return goFormat(L"%.2f", value.dblVal);
        case VT_BSTR:
            return L"'" + goToText(value) + L"'";
        default:
            return L"none";
        }
    }

    /// All the task's variables, each as name=value.
    std::set<std::wstring> moAllStored() const
    {
        std::set<std::wstring> all;
        for (const auto& variable : moTask.moVariables)
            all.insert(variable.first + L"=" + moStored(variable.first));
        return all;
    }
};

/// The option dialog inside the host.
inline Control goEmbedded(const Control& host)
{
    return goChildren(host).front();
}

inline Ids goDisabled(const Control& host)
{
    Ids ids;
    for (const Control& control : goChildren(goEmbedded(host)))
    {
        if (!control.mbIsEnabled())
            ids.insert(GetDlgCtrlID(control.mhHandle()));
    }
    return ids;
}

/// Clicks the icon of the header of the DXF dialog's section.
inline void gvClickSectionHeader(const Control& host, int id)
{
    const Control header = goItem(host, id);
    gvClickAt(header, {4, header.moGetClientRect().bottom - 4});
}

/// Presses OK, which is to show this message and leave the dialog open.
inline void gvExpectRefusal(PopUps& popUps, const Control& host, const std::wstring& message)
{
    popUps.mvExpectMessage(message);
    gvClick(host, IDOK);
    EXPECT_TRUE(host.mbIsShown());
}
