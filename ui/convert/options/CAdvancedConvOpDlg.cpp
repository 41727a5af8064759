#include "ui/convert/options/CAdvancedConvOpDlg.h"

#include <algorithm>

bool gbHasOptionDialog(long format)
{
    return std::ranges::count(kFormatsWithOptions, format) > 0;
}
