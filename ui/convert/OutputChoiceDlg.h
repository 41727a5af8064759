#pragma once

#include "core/task/OutputFormatTable.h"
#include "ui/convert/StackedPageDlg.h"
#include "ui/convert/UnconvertedValues.h"

#include <unknwn.h>

/// What the configurations page and the sheets page share: which of a file's configurations or sheets are output, and
/// whether each gets a file of its own. At launch it shows only the choices that are left to the user.
class COutputChoiceDlg : public CStackedPageDlg
{
public:
    struct Kind
    {
        int mlTemplate;
        const wchar_t* moLayoutName;
        bool (*mbIsMultiFormat)(e_outputFormat);

        const wchar_t* moChoiceVariable;
        const wchar_t* moNameVariable;
        const wchar_t* moMultiVariable;

        int mlChoiceBox;
        int mlAll;
        int mlLastActive;
        int mlNamed;
        int mlName;
        int mlChoiceAllow;

        int mlMultiBox;
        int mlFileEach;
        int mlOneFile;
        int mlMultiAllow;
    };

    void mvSetFormat(e_outputFormat format);

    // Failures are raised.
    void mvLoad(IUnknown* task);
    void mvSave(IUnknown* task) const;

    bool mbUserCanChangeMulti() const { return mbMultiOpen; }

    /// At launch, each time the page's tab is offered or not: what the user is not shown of what could not be converted
    /// is not written.
    void mvWithholdUnseen(bool tabOffered);
    /// The failure of the first value that could not be converted and whose default the page shows, unless it has been
    /// told; S_OK when there is none. What is shown counts as told from then on.
    HRESULT mlTakeUntoldDefault() { return moUnconverted.mlTakeUntold(); }

protected:
    static constexpr int kMultiGroup = 2;

    COutputChoiceDlg(const Kind& kind, bool launchMode);

    void mvInitControls() override;
    void mvOnCommand(int id, int code) override;

    /// Arranges the page for the format, the choices made and the user's permissions.
    virtual void mvUpdateControls();
    /// The control that ends the multi-output box when its permission box is not shown.
    virtual int mlGetLastMultiOption() const { return moKind.mlOneFile; }

    // The value of the multi-output variable.
    virtual void mvShowMultiFlags(long flags) const;
    virtual long mlReadMultiFlags() const;

    e_outputFormat mlGetFormat() const { return mlFormat; }
    bool mbUserCanChangeChoice() const { return mbChoiceOpen; }
    /// Whether the format and the choice allow several configurations or sheets in one file.
    bool mbCanShareFile() const;

private:
    void mvShowChoiceFlags(long flags) const;
    long mlReadChoiceFlags() const;

    const Kind& moKind;
    bool mbLaunchMode;
    bool mbChoiceOpen = false;
    bool mbMultiOpen = false;
    e_outputFormat mlFormat = kFormatPromptUser;
    UnconvertedValues moUnconverted;
};
