#pragma once

#include "platform/ui/Window.h"

/// The host's window, which pages are created on and dialogs are run over.
class ParentWindow : public Window
{
public:
    ParentWindow();

    /// Shows a page as the host would, with the client area fitted to it.
    void mvShowPage(const Control& page) const;
};
