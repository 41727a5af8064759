/*
 * Runs the option dialog for STL. kStlTable describes the options and most of their controls to
 * CConvOpDlg, while the two tolerances, whose edits show a number followed by a unit, are handled
 * here. mvExchangeData carries them between the base's values and the edits, and mlOnNotify turns
 * a press on an arrow into a step from whatever the edit shows at that moment. mbValidate judges
 * the angle held in the base's values, not the edit, so the exchange has to store the edit's text
 * before it runs.
 */
#include "ui/convert/options/CConvOpSTLDlg.h"

#include "core/task/Translation.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "platform/win/Text.h"
#include "res/OptionDialogs.h"

#include <algorithm>
#include <cmath>

namespace
{
// Ties an option to its edit. moFormat must put the number first, because gdReadTolerance reads
// back only what stands before the unit.
struct Tolerance
{
    const wchar_t* moOption;
    int mlEditId;
    const wchar_t* moFormat;
    double mdLowest; ///< the limits are those of the arrows
    double mdHighest;
};

constexpr Tolerance kDeviation{L"StlCustomDeviation", IDC_STL_DEVIATION, L"%0.1lf %%", 0.0, 100.0};
constexpr Tolerance kAngle{L"StlCustomAngle", IDC_STL_ANGLE, L"%0.8lf deg", 0.5, 30.0};

// The tolerances are Unbound since mvExchangeData serves their edits, and a reset leaves them
// alone. Their defaults need the decimal point: a plain 100 would make the OptionValue hold an
// int, and moValue<double> would throw.
const OptionTable kStlTable{
    IDD_STL_OPTIONS,
    L"ConvOpSTLDlg",
    {
        {L"StlOutputAs", VT_BOOL, 1, RadioButtons{{IDC_STL_BINARY, 1}, {IDC_STL_ASCII, 0}}},
        {L"StlOutputAsUnit", VT_I4, 0, DropList{IDC_STL_UNIT, kUnitItems}},
        {L"StlQuality", VT_I4, 1, RadioButtons{{IDC_STL_COARSE, 1}, {IDC_STL_FINE, 2}, {IDC_STL_CUSTOM, 3}}},
        {L"StlDontTranslatePositive", VT_BOOL, 0, CheckBox{IDC_STL_KEEP_ORIGIN}},
        {L"StlComponentsIntoOneFile", VT_BOOL, 0, CheckBox{IDC_STL_ONE_FILE}},
        {L"StlCheckForInterferences", VT_BOOL, 0, CheckBox{IDC_STL_INTERFERENCES}},
        {kDeviation.moOption, VT_R8, 100.0, Unbound{}, kKeptByReset},
        {kAngle.moOption, VT_R8, 5.0, Unbound{}, kKeptByReset},
    },
    {
        {{IDC_STL_DEVIATION, IDC_STL_DEVIATION_SPIN, IDC_STL_ANGLE, IDC_STL_ANGLE_SPIN}, {IDC_STL_CUSTOM}},
        {{IDC_STL_INTERFERENCES}, {IDC_STL_ONE_FILE}},
    },
};

constexpr double kDeviationStep = 0.1;

// Slightly wider than the arrows' 0.5 to 30.0, so an angle of 30.000001 still passes while 30.1 is
// refused.
constexpr double kLowestAcceptedAngle = 0.49999943;
constexpr double kHighestAcceptedAngle = 30.0000057;
constexpr TranslatedText kAngleOutOfRange{
    197,
    L"Please enter angle tolerance value greater than or equal to 0.49999943 and less than or equal to 30.0000057"};

// The arrows move the angle over a grid of twelfths of a degree, counted down from 30.5 degrees.
double gdStepAngle(double degrees, int steps)
{
    constexpr double kDegreesPerRadian = 57.295779513082195;
    constexpr double kGridOrigin = 0.5323254218582717;
    constexpr double kGridStep = 0.0014544410433286112;

    const double nearest = std::trunc((kGridOrigin - degrees / kDegreesPerRadian) / kGridStep + 0.5);
    return (kGridOrigin - (nearest + steps) * kGridStep) * kDegreesPerRadian;
}

// The number that stands before the unit; 0 when there is none.
double gdReadTolerance(const Dialog& dialog, const Tolerance& tolerance)
{
    const double number = std::wcstod(dialog.moItem(tolerance.mlEditId).moGetText().c_str(), nullptr);
    // Infinity and NaN become 0 as well; a NaN would pass through std::clamp unchanged.
    return std::isfinite(number) ? number : 0.0;
}

void gvShowTolerance(const Dialog& dialog, const Tolerance& tolerance, double number)
{
    dialog.moItem(tolerance.mlEditId).mvSetText(goFormat(tolerance.moFormat, number));
}

double gdClamp(const Tolerance& tolerance, double number)
{
    return std::clamp(number, tolerance.mdLowest, tolerance.mdHighest);
}
} // namespace

CConvOpSTLDlg::CConvOpSTLDlg(IUnknown* task) : CConvOpDlg(kStlTable, task) {}

// Only the range's direction matters, which gives the up arrow its negative delta.
void CConvOpSTLDlg::mvInitControls()
{
    for (const int id : {IDC_STL_DEVIATION_SPIN, IDC_STL_ANGLE_SPIN})
        moItem<UpDown>(id).mvSetRange(UD_MAXVAL, UD_MINVAL);
}

void CConvOpSTLDlg::mvExchangeData(DataExchange& exchange)
{
    CConvOpDlg::mvExchangeData(exchange);
    for (const Tolerance& tolerance : {kDeviation, kAngle})
    {
        // A typed number is stored without clamping, so an angle of 45 reaches mbValidate as 45
        // and is refused there.
        if (exchange.mbIsSaving())
            moValue<double>(tolerance.moOption) = gdReadTolerance(*this, tolerance);
        else
            gvShowTolerance(*this, tolerance, moValue<double>(tolerance.moOption));
    }
}

LRESULT CConvOpSTLDlg::mlOnNotify(NMHDR& notification)
{
    if (notification.code != UDN_DELTAPOS)
        return 0;
    const int delta = reinterpret_cast<const NMUPDOWN&>(notification).iDelta;
    if (notification.idFrom == IDC_STL_DEVIATION_SPIN)
        mvSpinDeviation(delta);
    else
        mvSpinAngle(delta);

    // A nonzero answer to UDN_DELTAPOS stops the control from moving its own position, which
    // therefore never runs into an end of its range.
    constexpr LRESULT kKeepPosition = TRUE;
    return kKeepPosition;
}

void CConvOpSTLDlg::mvSpinDeviation(int delta) const
{
    // A delta of -3 on "99.9 %" gives 100.2, which is clamped to 100.0. Only the edit changes; the
    // option follows at the next saving exchange.
    const double deviation = gdReadTolerance(*this, kDeviation) - delta * kDeviationStep;
    gvShowTolerance(*this, kDeviation, gdClamp(kDeviation, deviation));
}

void CConvOpSTLDlg::mvSpinAngle(int delta)
{
    double& angle = moValue<double>(kAngle.moOption);
    // Just the sign of the delta counts, so a faster repeat still moves one grid line at a time.
    angle = gdClamp(kAngle, gdStepAngle(gdReadTolerance(*this, kAngle), delta > 0 ? 1 : -1));
    gvShowTolerance(*this, kAngle, angle);
}

bool CConvOpSTLDlg::mbValidate(HWND owner)
{
    const double angle = moValue<double>(kAngle.moOption);
    if (angle >= kLowestAcceptedAngle && angle <= kHighestAcceptedAngle)
        return true;
    glMessageBox(owner, goTranslate(kAngleOutOfRange));
    return false;
}
