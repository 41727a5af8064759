#pragma once

// The variables of a print task, and what their numbers mean. The setup pages write them, the print dialog settles
// those that were left to the user, and the print macro reads them.

inline constexpr wchar_t kPrinterChoiceVariable[] = L"__printer_prseltype";
inline constexpr wchar_t kPrinterNameVariable[] = L"__printer_prname";
inline constexpr wchar_t kPrinterListVariable[] = L"__printer_prnamelist";

enum e_printerChoice
{
    kFixedPrinter = 0,
    kPromptForPrinter = 1,
    kPrinterByPaperSize = 2
};

inline constexpr wchar_t kUseDrawingSettingsVariable[] = L"__printer_usedrwnfo";
inline constexpr wchar_t kPaperSizeVariable[] = L"__printer_defpapsize";
inline constexpr wchar_t kAllowSizeChangeVariable[] = L"__printer_usersizechange";
inline constexpr wchar_t kOrientationVariable[] = L"__printer_deforientation";
inline constexpr wchar_t kAllowOrientationChangeVariable[] = L"__printer_userorientchange";
inline constexpr wchar_t kScaleToFitVariable[] = L"__printer_scalefit";
inline constexpr wchar_t kScaleVariable[] = L"__printer_scalevalue";
inline constexpr wchar_t kAllowScaleChangeVariable[] = L"__printer_userscalechange";
inline constexpr wchar_t kCopiesVariable[] = L"__printer_copycount";

enum e_orientation
{
    kPortrait = 0,
    kLandscape = 1
};

inline constexpr int kLargestScalePercent = 999;

inline constexpr wchar_t kMarginTypeVariable[] = L"__printer_margintype";
inline constexpr wchar_t kHeaderTypeVariable[] = L"__printer_headertype";
inline constexpr wchar_t kFooterTypeVariable[] = L"__printer_footertype";

/// Where the margins, the header or the footer come from.
enum e_pageSectionType
{
    kSectionOff = 0, ///< The printer's own margins; no header; no footer.
    kPromptForSection = 1,
    kCustomSection = 2
};

inline constexpr wchar_t kShowPrintDialogVariable[] = L"__printer_showprintdlg";
inline constexpr wchar_t kAutoSelectVariable[] = L"__printer_autoselectrefstype";
inline constexpr wchar_t kReferenceVersionVariable[] = L"__printer_refversiontype";

/// The references that the print dialog checks by itself.
enum e_autoSelect
{
    kSelectNoReferences = 0,
    kSelectDrawings = 1,
    kSelectModels = 2,
    kSelectAllReferences = 3
};

enum e_referenceVersion
{
    kAsBuiltReferences = 0,
    kLatestReferences = 1,
    kPromptForReferenceVersion = 2
};
