#pragma once

// The host's windows that show an add-in's pages. Each sends its command as it opens, and is run modally.

#include "platform/ui/Dialog.h"
#include "platform/ui/ListView.h"
#include "standin/host/Host.h"

namespace standin
{
/// A window with an area for pages, around which its own controls keep their places.
class PageWindow : public Dialog
{
protected:
    PageWindow(int templateId, Host& host) : Dialog(templateId), moHost(host) {}

    /// Sends the command that brings the pages.
    virtual void mvOpen() = 0;

    /// Puts a page into the area, and into its place in the tab order.
    void mvPlacePage(const Control& page) const;

    /// The window grows and shrinks around its middle until it has been shown.
    void mvResizeArea(int width, int height) const;

    void mvOnInitDialog() override;
    void mvOnSize() override;
    void mvOnCommandFailed(HRESULT failure) override;

    Host& moHost;

private:
    RECT moClientRect{}; ///< that the controls are laid out for
};

/// Lists the pages of the task's setup. A refused "OK" leaves it open, on the page that refused.
class SetupWindow final : public PageWindow
{
public:
    explicit SetupWindow(Host& host);

    void mvOnOK() override;
    void mvOnCancel() override;

private:
    void mvOpen() override;
    LRESULT mlOnNotify(NMHDR& notification) override;
    void mvSelectPage(int index) const;
    void mvShowPage(int index) const;

    ListView moList;
    std::vector<Control> moPages;
};

/// Shows the page of a launch. Without one it ends unseen: with IDOK, unless the add-in has cancelled.
class LaunchWindow final : public PageWindow
{
public:
    LaunchWindow(Host& host, Selection& selection);

    void mvOnOK() override;
    void mvOnCancel() override;

private:
    void mvOpen() override;
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void mvFitToPage() const;

    Selection& moSelection;
    Control moPage;
};

/// Shows the details page of the instance, which fills it at any size.
class DetailsWindow final : public PageWindow
{
public:
    explicit DetailsWindow(Host& host);

private:
    void mvOpen() override;
    void mvOnSize() override;

    Control moPage;
};
} // namespace standin
