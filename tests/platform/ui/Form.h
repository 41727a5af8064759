/*
 * Provides the sample dialog that the dialog and control tests share. Its public members are the
 * data behind the controls, and its hooks let a test run code during initialisation or at a
 * button.
 */
#pragma once

#include "platform/ui/Dialog.h"
#include "tests/platform/ui/Samples.h"

#include <functional>

/// A dialog with one field of each kind.
class Form : public Dialog
{
public:
    explicit Form(int templateId = IDD_FORM_PAGE) : Dialog(templateId) {}
    // Destroying the window here lets mvOnDestroy of this class run while its members still exist.
    ~Form() override { mvDestroy(); }

    using Dialog::mvEnd;

    std::wstring moName = L"Plan";
    int mlCopies = 2;
    float mdMargin = 0.1F;
    bool mbColour = true;
    int mlOrientation = 1;

    std::function<void()> moAtInit = [] {};
    std::function<void()> moAtMore = [] {};
    int mlNameChanges = 0;
    std::wstring moNameAtDestruction;

private:
    void mvOnInitDialog() override
    {
        Dialog::mvOnInitDialog();
        // Runs before the dialog is visible, so a test can raise or call mvEnd from here.
        moAtInit();
    }

    // One list serves both directions, filling the controls and reading them. The radio buttons
    // count from 0 in the order given, so the initial 1 means landscape.
    void mvExchangeData(DataExchange& exchange) override
    {
        exchange.mvText(IDC_NAME, moName, 8);
        exchange.mvInteger(IDC_COPIES, mlCopies);
        exchange.mvFloat(IDC_MARGIN, mdMargin);
        exchange.mvCheck(IDC_COLOUR, mbColour);
        exchange.mvRadio({IDC_PORTRAIT, IDC_LANDSCAPE}, mlOrientation);
    }

    void mvOnCommand(int id, int code) override
    {
        if (id == IDC_NAME && code == EN_CHANGE)
            ++mlNameChanges;
        if (id == IDC_MORE)
            moAtMore();
    }

    // The child controls still exist at this point, so their texts can be read.
    void mvOnDestroy() override { moNameAtDestruction = moItem(IDC_NAME).moGetText(); }
};
