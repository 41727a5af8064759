#include "ui/common/ImageListXP.h"

#include "platform/sdk/Quillet.h"
#include "ui/common/IconLibrary.h"

bool ImageListXP::mbCreateSmall()
{
    return mbCreate(CDPIHelper::get().getDesiredBitmapImageSize(kSmallImageCode), 1, 0);
}

int ImageListXP::mlAddPngIcon(const wchar_t* name, int sizeCode)
{
    return mlAdd(ghLoadIconLibraryPngIcon(name, sizeCode).get());
}
