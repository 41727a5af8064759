#pragma once

#include "res/ConvertDialogs.h"
#include "tests/support/ui/PageTest.h"
#include "ui/convert/ConversionSettingsPageDlg.h"

/// Task variables by name. An empty value stands for one that is absent.
using Variables = std::vector<std::pair<const wchar_t*, _variant_t>>;

class ConvertPageTest : public PageTest
{
protected:
    void mvSetVariables(const Variables& variables)
    {
        for (const auto& [name, value] : variables)
            moTask.moVariables[name] = value;
    }

    void mvExpectVariables(const Variables& expected) const
    {
        for (const auto& [name, value] : expected)
            gvExpectVariable(moTask, name, value);
    }

    void mvDefineCardVariables(const Texts& names)
    {
        for (const std::wstring& name : names)
            moVault.mlDefineVariable(name);
    }

    /// Creates, loads and shows a page, in the order in which the commands and the host do.
    template <class Page, class... Arguments>
    HRESULT mlOpen(Page& page, Arguments... loadArguments)
    {
        page.mvCreate(moParent.mhHandle());
        const HRESULT result = page.mlLoad(loadArguments...);
        moParent.mvShowPage(page);
        return result;
    }

    void mvChooseFormat(const Control& page, e_outputFormat format) const
    {
        gvSelect(page, IDC_FORMAT, goGetOutputFormatName(format));
        moParent.mvShowPage(page);
    }
};
