#include "core/addin/StlExportSettingsGuard.h"

#include "core/task/TaskValues.h"
#include "platform/win/Text.h"

#include <cmath>

namespace
{
constexpr wchar_t kNumberValue[] = L"STL Tessellation Number";
constexpr wchar_t kAngleValue[] = L"STL Tessellation Angle Tolerance";

constexpr long kCustomQuality = 3;
constexpr long kDefaultYear = 2026;
constexpr double kNumberPerPercent = 9.66;
constexpr double kLeastNumber = 42;
constexpr double kDegreesPerRadian = 57.295779513082195;

/// 0 also for a variable that cannot be read.
long glGetLongOrZero(IUnknown* task, const wchar_t* name)
{
    long value = 0;
    glGuard([&] { value = glGetTaskLong(task, name, 0); });
    return value;
}

std::optional<DWORD> goGetTessellationNumber(IUnknown* task)
{
    _variant_t percent;
    if (!gbGetTaskValue(task, L"StlCustomDeviation", &percent))
        return std::nullopt;
    const double number = std::trunc(gdToDouble(percent) * kNumberPerPercent + kLeastNumber);
    return glToLong(_variant_t(number));
}

std::optional<std::wstring> goGetAngleText(IUnknown* task)
{
    _variant_t degrees;
    if (!gbGetTaskValue(task, L"StlCustomAngle", &degrees))
        return std::nullopt;
    return goFormat(L"%0.8lf", gdToDouble(degrees) / kDegreesPerRadian);
}
} // namespace

StlExportSettingsGuard::StlExportSettingsGuard(IUnknown* task)
{
    if (glGetLongOrZero(task, L"StlQuality") != kCustomQuality)
        return;

    // Whatever can fail comes first, since no destructor follows a constructor that raises.
    const std::optional<DWORD> number = goGetTessellationNumber(task);
    const std::optional<std::wstring> angle = goGetAngleText(task);
    const long year = glGetLongOrZero(task, L"__vx_version");
    const std::wstring key =
        goFormat(LR"(SOFTWARE\Vextor\Vextor %ld\Export Settings)", year != 0 ? year : kDefaultYear);
    if (!moSettings.mlOpenKey(HKEY_CURRENT_USER, key, KEY_READ | KEY_SET_VALUE))
        return;
    if (DWORD saved = 0; moSettings.mbGetDword(kNumberValue, saved))
        moSavedNumber = saved;
    moSettings.mbGetString(kAngleValue, moSavedAngle);

    mbNumberChanged = number && moSettings.mbSetDword(kNumberValue, *number);
    mbAngleChanged = angle && moSettings.mbSetString(kAngleValue, *angle);
}

StlExportSettingsGuard::~StlExportSettingsGuard()
{
    if (mbNumberChanged && moSavedNumber)
        moSettings.mbSetDword(kNumberValue, *moSavedNumber);
    else if (mbNumberChanged)
        RegDeleteValueW(moSettings.mhGetKey(), kNumberValue);
    if (mbAngleChanged)
        moSettings.mbSetString(kAngleValue, moSavedAngle);
}
