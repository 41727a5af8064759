#pragma once

#include "platform/sdk/Quillet.h"
#include "ui/convert/options/CConvOpDlg.h"
#include "ui/convert/options/IconsManager.h"
#include "ui/convert/options/SectionHeader.h"

/// The options of DXF and DWG. Those for sheet-metal flat patterns are in a section that opens and closes.
class CConvOpDWG_DXFDlg : public CConvOpDlg, private BlobCallback
{
public:
    explicit CConvOpDWG_DXFDlg(IUnknown* task);
    ~CConvOpDWG_DXFDlg() override { mvDestroy(); }

    void mvOnHostActivated(bool active) override;

private:
    void mvBindOptions(OptionMap& options, bool reset) override;
    void mvUpdateControls() override;
    bool mbValidate(HWND owner) override;
    int mlComputeSheetMetalOptions();

    void mvInitControls() override;
    void mvExchangeData(DataExchange& exchange) override;
    void mvOnCommand(int id, int code) override;
    void mvOnDestroy() override;
    LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void mvShowMapFile();
    void mvOnBlobChanged(Blob& blob) override;
    void mvShowMapFileMenu() const;

    void mvInitSection();
    void mvInitHeader(SectionHeader& header, int iconKey, const wchar_t* iconName);
    void mvShowSection(bool expanded);
    void mvOnHeaderClicked(bool expand);

    Blob moMapFile{0};
    UniqueFont moBoldFont;
    RefPtr<IconsManager> moIcons;
    SectionHeader moCollapsedHeader;
    SectionHeader moExpandedHeader;
};
