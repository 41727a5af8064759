#include "platform/sdk/Pictavo.h"
#include "platform/sdk/Quillet.h"

#include <mutex>

namespace
{
// The instance itself stays, so that a reference which another thread still holds is not left dangling.
CDPIHelper goInstance;
bool gbMeasured = false;
std::mutex goLock;
} // namespace

CDPIHelper& CDPIHelper::get() noexcept
{
    const std::lock_guard lock(goLock);
    if (!gbMeasured)
        goInstance.mvMeasure();
    gbMeasured = true;
    return goInstance;
}

void CDPIHelper::deleteInstance() noexcept
{
    const std::lock_guard lock(goLock);
    gbMeasured = false;
}

void CDPIHelper::mvMeasure() noexcept
{
    mlFields[DesignDpi] = USER_DEFAULT_SCREEN_DPI;
    mlFields[PointsPerInch] = 72;
    mlFields[SystemDpi] = static_cast<int>(GetDpiForSystem());
    mlFields[SmallImage] = scaleX(16);
    mlFields[LargeImage] = scaleX(32);
    mlFields[ToolbarButtonVX] = scaleX(20);
    mlFields[ToolbarButtonExp] = scaleX(24);
}

int CDPIHelper::getDesiredBitmapImageSz(int sizeCode) const noexcept
{
    return mlFields[sizeCode == kLargeImageCode ? LargeImage : SmallImage];
}

SIZE CDPIHelper::getDesiredBitmapImageSize(int sizeCode) const noexcept
{
    const int side = getDesiredBitmapImageSz(sizeCode);
    return {side, side};
}

int CDPIHelper::scaleX(int length) const noexcept
{
    return MulDiv(length, mlFields[SystemDpi], mlFields[DesignDpi]);
}

int CDPIHelper::getOrdivoLogFontHeight(int points) const noexcept
{
    return -MulDiv(points, mlFields[SystemDpi], mlFields[PointsPerInch]);
}
