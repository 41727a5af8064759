#pragma once

#include "ui/print/PrintPageDlg.h"
#include "ui/print/PrintVariables.h"

#include <span>

struct SectionField;

/// The setup page for the margins, the header and the footer. Each is off, fixed here, or asked for at the launch.
class CMarginsDlg : public CPrintPageDlg
{
public:
    CMarginsDlg();

protected:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvReadVariables(Reader& reader) override;
    std::vector<Variable> moGetVariables() const override;
    void mvUpdateControls() override;

private:
    template <class Value>
    struct Field
    {
        const SectionField& moPlace;
        Value moValue{};
    };

    void mvEnableFields(std::span<const SectionField> fields, int customButton);

    int mlMarginType = kPromptForSection;
    int mlHeaderType = kPromptForSection;
    int mlFooterType = kPromptForSection;
    std::vector<Field<float>> moMargins;      ///< In millimetres.
    std::vector<Field<std::wstring>> moTexts; ///< The header's, then the footer's.
};
