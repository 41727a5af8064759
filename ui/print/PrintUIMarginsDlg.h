#pragma once

#include "ui/print/DllDlg.h"

/// The print dialog's tab for those of margins, header and footer that the task leaves to the user. Reading its input
/// writes the choices to the task instance.
class PrintUIMarginsDlg : public CDllDlg
{
public:
    explicit PrintUIMarginsDlg(IZvrTaskInstance* instance);

    /// Whether the task leaves any of the three to the user.
    bool mbIsNeeded() const;

protected:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvOnCommand(int id, int code) override;

private:
    struct TextSection;
    static const TextSection kHeader;
    static const TextSection kFooter;

    void mvDeclareGroups();
    void mvAnchorControls();
    bool mbPrompts(const wchar_t* typeVariable) const;

    void mvInitFromTaskVariables();
    void mvFillMargins();
    void mvHideMargins();
    void mvFillTexts(const TextSection& section);
    void mvHideTexts(const TextSection& section);
    void mvCloseGap(int hiddenBox, int nextBox, int firstGroup);
    void mvUpdateControls();

    struct Unwritten;
    void mvStoreType(Unwritten& unwritten, int box, const wchar_t* variable, long type) const;
    void mvStoreMargins(Unwritten& unwritten) const;
    void mvStoreTexts(Unwritten& unwritten, const TextSection& section) const;
    /// Notes a failure under the name of the box and the label, if any, of the setting.
    void mvWrite(Unwritten& unwritten, const wchar_t* variable, const VARIANT& value, int box, int label,
                 int field) const;
    void mvTellUnwritten(const Unwritten& unwritten) const;

    // As the task had them at the start: a Print that did not go through has overwritten the variables.
    bool mbMarginPrompt = true;
    bool mbHeaderPrompt = true;
    bool mbFooterPrompt = true;
};
