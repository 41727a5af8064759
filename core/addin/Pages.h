#pragma once

// The pages that the add-in hands to its host.

#include "core/task/Translation.h"
#include "ui/common/FileDetailsPageDlg.h"
#include "ui/common/MenuCommandDlg.h"
#include "ui/common/ScriptPageDlg.h"
#include "ui/convert/ConversionSettingsPageDlg.h"
#include "ui/convert/FileCardPageDlg.h"
#include "ui/convert/OutputFileDetailsPageDlg.h"
#include "ui/print/FilesDlg.h"
#include "ui/print/MarginsDlg.h"
#include "ui/print/PaperSizeDlg.h"
#include "ui/print/PrinterDlg.h"

/// The title under which the host knows a page of the setup or the launch.
template <class Page>
extern const TranslatedText kTitleOf;

// clang-format off
template <> inline constexpr TranslatedText kTitleOf<CMenuCommandDlg>{129, L"Menu Command"};
template <> inline constexpr TranslatedText kTitleOf<CScriptPageDlg>{2, L"Script"};
template <> inline constexpr TranslatedText kTitleOf<CConversionSettingsPageDlg>{19, L"Conversion Settings"};
template <> inline constexpr TranslatedText kTitleOf<CFileCardPageDlg>{20, L"File Card"};
template <> inline constexpr TranslatedText kTitleOf<COutputFileDetailsPageDlg>{21, L"Output File Details"};
template <> inline constexpr TranslatedText kTitleOf<CPrinterDlg>{13, L"Printer"};
template <> inline constexpr TranslatedText kTitleOf<CPaperSizeDlg>{14, L"Paper Size, Scale and Orientation"};
template <> inline constexpr TranslatedText kTitleOf<CMarginsDlg>{15, L"Margins"};
template <> inline constexpr TranslatedText kTitleOf<CFilesDlg>{16, L"Files"};
// clang-format on

template <class Page>
std::wstring goGetTitle(const Page&)
{
    return goTranslate(kTitleOf<Page>);
}

/// Whether a button's command confirms the host's dialog.
inline bool gbIsOkButton(const ZvrCmd& command)
{
    return goText(command.moText) == L"OK";
}
