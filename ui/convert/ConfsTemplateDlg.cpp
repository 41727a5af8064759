#include "ui/convert/ConfsTemplateDlg.h"

#include "res/ConvertDialogs.h"
#include "ui/convert/FormatTraits.h"

namespace
{
constexpr COutputChoiceDlg::Kind kConfs{
    .mlTemplate = IDD_CONFS_PAGE,
    .moLayoutName = L"ConfsTemplateDlg",
    .mbIsMultiFormat = &gbIsMultiConfFormat,
    .moChoiceVariable = L"OutputConfs",
    .moNameVariable = L"NamedConf",
    .moMultiVariable = L"FileConfs",
    .mlChoiceBox = IDC_CONFS_BOX,
    .mlAll = IDC_CONFS_ALL,
    .mlLastActive = IDC_CONFS_LAST_ACTIVE,
    .mlNamed = IDC_CONFS_NAMED,
    .mlName = IDC_CONFS_NAME,
    .mlChoiceAllow = IDC_CONFS_ALLOW,
    .mlMultiBox = IDC_CONFS_MULTI_BOX,
    .mlFileEach = IDC_CONFS_FILE_EACH,
    .mlOneFile = IDC_CONFS_ONE_FILE,
    .mlMultiAllow = IDC_CONFS_MULTI_ALLOW,
};
} // namespace

CConfsTemplateDlg::CConfsTemplateDlg(bool launchMode) : COutputChoiceDlg(kConfs, launchMode) {}
