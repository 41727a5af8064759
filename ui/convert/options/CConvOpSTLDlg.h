/*
 * Adds two tolerance edits with arrows to the common option dialog, and does their exchange,
 * stepping and range check itself.
 */
#pragma once

#include "ui/convert/options/CConvOpDlg.h"

class CConvOpSTLDlg : public CConvOpDlg
{
public:
    explicit CConvOpSTLDlg(IUnknown* task);

private:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    LRESULT mlOnNotify(NMHDR& notification) override;
    bool mbValidate(HWND owner) override;

    // The up arrow has a negative delta.
    void mvSpinDeviation(int delta) const;
    // Updates the option's value as well as the edit.
    void mvSpinAngle(int delta);
};
