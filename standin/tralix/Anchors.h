#pragma once

#include "platform/ui/Control.h"

#include <vector>

/// The controls that follow the edges of a window.
class Anchors
{
public:
    void mvFix(HWND control, int code, HWND reference);
    void mvUpdate();

private:
    // Places are worked out from where the control started, so that shrinking and rounding leave no trace.
    struct Anchor
    {
        Control moControl;
        Control moReference;
        int mlCode;
        RECT moStart{};
        RECT moStartArea{};
        RECT moLast{};
        RECT moLastArea{};

        RECT moGetArea() const;
        RECT moGetPlace(const RECT& area) const;
    };

    std::vector<Anchor> moAnchors;
};
