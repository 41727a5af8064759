#pragma once

#include "core/task/Translation.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabControl.h"
#include "ui/common/ImageListXP.h"
#include "ui/print/PrintFileList.h"
#include "ui/print/PrintUIMarginsDlg.h"
#include "ui/print/SizeGrip.h"
#include "ui/print/TabKeyBridge.h"

/// The dialog that launches a print task, and the owner of the host's tree control inside it. The window is in
/// PrintUIDlg.cpp, the task's variables in PrintUISettings.cpp, and the files in PrintUIFiles.cpp.
class PrintUIDlg : public CDllDlg, public IFileRefCmd
{
public:
    /// Print replaces `files`, the command's array of selection records.
    PrintUIDlg(const ZvrCmd& command, SAFEARRAY*& files, bool show);
    ~PrintUIDlg() override;

    void mvUpdateTotal();
    void mvOnOK() override;

    // IFileRefCmd. The dialog outlives the tree control, so it counts no references.
    STDMETHODIMP QueryInterface(REFIID id, void** answer) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP mlGetColumns(SAFEARRAY** available, SAFEARRAY** shown, long* options) override;
    STDMETHODIMP mlNop() override { return S_OK; }
    STDMETHODIMP mlGetRootPosition(IUnknown** position) override;
    STDMETHODIMP mlGetNextRootItem(IUnknown* position, IFileRefItem** item) override;
    STDMETHODIMP mlOnContextMenu(IFileRefItem*) override { return E_NOTIMPL; }
    STDMETHODIMP mlOnDoubleClick(IFileRefItem*) override { return E_NOTIMPL; }
    STDMETHODIMP mlGetText(long request, BSTR* text) override;
    STDMETHODIMP mlShowHelp(long) override { return E_NOTIMPL; }

protected:
    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvOnCommand(int id, int code) override;
    LRESULT mlOnNotify(NMHDR& notification) override;
    void mvOnSize() override;
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum Tab
    {
        FilesTab,
        MarginsTab
    };

    enum Image
    {
        PrinterImage,
        PaperImage
    };

    static constexpr TranslatedText kPrint{92, L"Print"};
    /// Some of the dialog's texts are translated under this spelling of the module.
    static constexpr wchar_t kPrintTextModule[] = L"VxTaskAddIn";
    static constexpr TranslatedText kCaption{0, L"Print", L"PrintUIDlg", kPrintTextModule};

    // The window
    void mvInitButtons();
    void mvInitImages();
    bool mbCreateTree();
    void mvPrepareForShowing(bool withMargins);
    void mvAnchorControls();
    void mvCreateMarginsTab();
    void mvShowSelectedTab();
    LRESULT mlEraseAroundPage(HDC device);

    // The task's variables
    void mvInitFromTaskVariables();
    bool mbAllows(const wchar_t* variable) const;
    bool mbScaleCanChange() const;
    long mlGetPrinterChoice() const;
    void mvFillPrinters();
    void mvFillPapers();
    void mvFillScale();
    void mvFillOrientation();
    void mvFillReferenceVersion();
    void mvSelectPrinterForPaper();
    bool mbMayWrite(std::initializer_list<const wchar_t*> sources) const;
    void mvTellUnreadSettings() const;
    void mvStoreSettings(DataExchange& exchange) const;
    void mvStorePrinter(DataExchange& exchange) const;
    void mvStoreCopies(DataExchange& exchange) const;

    // The files
    HRESULT mlReadCommandFiles(FileListing& listing) const;
    bool mlStoreSelectedFiles();

    const ZvrCmd& moCommand;
    SAFEARRAY*& moCommandFiles;
    bool mbShow;
    /// As the task had it at the start: a Print that did not go through has overwritten the variable.
    bool mbVersionPrompt = true;
    PrintFileList moFiles;

    ImageListXP moImages;
    std::vector<UniqueIcon> moIcons;
    TabControl moTabs;
    ComboBoxEx moPrinters;
    ComboBoxEx moPapers;
    PrintUIMarginsDlg moMarginsTab;
    SizeGrip moGrip;
    Control moTreeWindow;
    TabKeyBridge moTabKey{moTreeWindow};
    ComPtr<IXRefTreeListCtrl> moTree;
};
