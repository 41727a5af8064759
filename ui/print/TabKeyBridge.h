#pragma once

#include "platform/ui/Window.h"

/// Attached to a tab control, leads the Tab key from there to a child of it while that is shown. Windows stops either
/// at a control or at its children, never at both.
class TabKeyBridge : public Window
{
public:
    explicit TabKeyBridge(const Control& child) : moChild(child) {}

protected:
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool mbLeadsToChild() const;

    const Control& moChild;
};
