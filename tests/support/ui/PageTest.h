#pragma once

#include "platform/ui/Dialog.h"
#include "tests/support/ui/UiTest.h"
#include "tests/support/vault/VaultFixture.h"

/// The fixture of the add-in's own pages and dialogs: a vault with one task, and the host's window. Their suite links
/// ui_test_support, test_support_vault and resources, and takes LOCK desktop.
class PageTest : public VaultFixture
{
protected:
    /// Creates a page on the host's window and shows it.
    void mvShow(Dialog& page)
    {
        page.mvCreate(moParent.mhHandle());
        moParent.mvShowPage(page);
    }

    /// Runs a modal dialog, which `use` has to end, and returns what it ended with.
    int mlRun(Dialog& dialog, std::function<void(const Control&)> use)
    {
        moPopUps.mvExpectDialog(std::move(use));
        return dialog.mlRunModal(moParent.mhHandle());
    }

    PrivateRegistry moRegistry;
    PopUps moPopUps;
    ParentWindow moParent;
};
