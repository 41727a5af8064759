#pragma once

#include "core/task/Translation.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabControl.h"
#include "ui/common/ImageListXP.h"

#include <array>

/// A tab control with two pages, of which it may offer both, either or none. The pages are its siblings.
class PageTabs : public TabControl
{
public:
    struct Label
    {
        TranslatedText moTitle;
        const wchar_t* moImageName;
    };

    struct Tab
    {
        Dialog& moPage;
        Label moLabel;
        int mlImage = kNoImage;
    };

    PageTabs(const Tab& first, const Tab& second) : moTabs{first, second} {}

    /// For a control that is bound.
    void mvCreatePages();

    /// The selected tab stays selected while it is offered.
    void mvOffer(bool first, bool second) const;

    /// Makes the control just high enough for the offered pages.
    void mvFitToPages() const;

    /// Puts the selected tab's page on the control, wherever that is now, and hides any other.
    void mvShowSelectedPage() const;

private:
    int mlGetHeaderHeight() const;

    std::array<Tab, 2> moTabs;
    ImageListXP moImages;
};
