#include "platform/com/ComError.h"
#include "platform/win/Text.h"
#include "standin/vba/Builtins.h"
#include "standin/vba/Runtime.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace vba
{
namespace
{
/// A number as the arithmetic of OLE Automation takes it: Null stays Null, and a text must be a number.
Value goNumeric(const Value& value)
{
    const Value plain = goPlain(value);
    if (plain.vt == VT_EMPTY)
        return short(0);
    if (plain.vt == VT_BSTR || plain.vt == VT_BOOL)
        return goCoerce(plain, {VT_R8});
    if (gbIsArray(plain) || gbIsObject(plain) || plain.vt == VT_ERROR)
        gvRaise(kTypeMismatch);
    return plain;
}

template <HRESULT(STDAPICALLTYPE* Operation)(LPVARIANT, LPVARIANT)>
Value goAutomated(const Call& call)
{
    Value operand = goNumeric(call[0]);
    Value result;
    glCheck(Operation(&operand, &result));
    return result;
}

/// A Double in, a Double out; the domain check raises "Invalid procedure call".
template <double (*Function)(double), bool (*InDomain)(double) = nullptr>
Value goReal(const Call& call)
{
    const double argument = gdAsDouble(goNumeric(call[0]));
    if (InDomain && !InDomain(argument))
        gvRaise(kInvalidCall);
    const double result = Function(argument);
    if (std::isinf(result) || std::isnan(result))
        gvRaise(kOverflow);
    return result;
}

bool gbIsNotNegative(double number)
{
    return number >= 0;
}

bool gbIsPositive(double number)
{
    return number > 0;
}

double gdSquareRoot(double number)
{
    return std::sqrt(number);
}

double gdExponential(double number)
{
    return std::exp(number);
}

double gdLogarithm(double number)
{
    return std::log(number);
}

double gdSine(double number)
{
    return std::sin(number);
}

double gdCosine(double number)
{
    return std::cos(number);
}

double gdTangent(double number)
{
    return std::tan(number);
}

double gdArcTangent(double number)
{
    return std::atan(number);
}

Value goSign(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    const double number = gdAsDouble(goNumeric(call[0]));
    return short(int(number > 0) - int(number < 0));
}

/// To the nearest multiple of 10^-places, a half to the even one, in the type of the number.
Value goRound(const Call& call)
{
    if (call.mbIsNull(0))
        return goNull();
    const long places = call.mlNumber(1, 0);
    if (places < 0)
        gvRaise(kInvalidCall);
    const Value number = goNumeric(call[0]);
    if (number.vt == VT_I2 || number.vt == VT_I4 || number.vt == VT_UI1 || number.vt == VT_I8)
        return number;

    const double scale = std::pow(10.0, double(std::min(places, 22L)));
    const double value = gdAsDouble(number);
    // The scaled value is taken at 15 digits, so that 2.5 and 0.125 * 100 are the halves that they look like.
    const double scaled = std::wcstod(goFormat(L"%.15g", value * scale).c_str(), nullptr);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled) / scale;
    std::fesetround(mode);
    if (number.vt == VT_CY || number.vt == VT_R4 || number.vt == VT_DATE)
        return goCoerce(rounded, {number.vt});
    return rounded;
}

// The generator that the language's Rnd has: x = (x * 1140671485 + 12820163) mod 2^24.
constexpr ULONG kRandomMultiplier = 1140671485;
constexpr ULONG kRandomIncrement = 12820163;
constexpr ULONG kRandomMask = 0xFFFFFF;

float gfNextRandom(Runtime& runtime)
{
    runtime.mlRandomSeed = (runtime.mlRandomSeed * kRandomMultiplier + kRandomIncrement) & kRandomMask;
    runtime.mfLastRandom = float(runtime.mlRandomSeed) / float(kRandomMask + 1);
    return runtime.mfLastRandom;
}

ULONG glBitsOf(float number)
{
    ULONG bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return bits;
}

/// Without an argument or with a positive one the next number; with 0 the last again; with a negative one the first
/// of the sequence that this number starts.
Value goRandom(const Call& call)
{
    Runtime& runtime = call.moRuntime;
    if (!call.mbHas(0))
        return gfNextRandom(runtime);
    const float number = float(call.mdNumber(0));
    if (number == 0)
        return runtime.mfLastRandom;
    if (number < 0)
    {
        const ULONG bits = glBitsOf(number);
        runtime.mlRandomSeed = (bits + (bits >> 24)) & kRandomMask;
    }
    return gfNextRandom(runtime);
}

/// Mixes the seed's middle bytes with those of the number, or of the timer when there is none.
Value goRandomize(const Call& call)
{
    double seed = 0;
    if (call.mbHas(0))
        seed = call.mdNumber(0);
    else
    {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        seed = now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
    }
    ULONGLONG bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const ULONG high = ULONG(bits >> 32);
    const ULONG mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    Runtime& runtime = call.moRuntime;
    runtime.mlRandomSeed = (runtime.mlRandomSeed & 0xFF0000FF) | (mixed & 0x00FFFF00);
    runtime.mlRandomSeed &= kRandomMask;
    return {};
}

const Builtin kMathFunctions[] = {
    {L"Abs", 1, 1, VT_VARIANT, &goAutomated<VarAbs>},
    {L"Int", 1, 1, VT_VARIANT, &goAutomated<VarInt>},
    {L"Fix", 1, 1, VT_VARIANT, &goAutomated<VarFix>},
    {L"Sgn", 1, 1, VT_VARIANT, &goSign},
    {L"Round", 1, 2, VT_VARIANT, &goRound},
    {L"Sqr", 1, 1, VT_R8, &goReal<gdSquareRoot, gbIsNotNegative>},
    {L"Exp", 1, 1, VT_R8, &goReal<gdExponential>},
    {L"Log", 1, 1, VT_R8, &goReal<gdLogarithm, gbIsPositive>},
    {L"Sin", 1, 1, VT_R8, &goReal<gdSine>},
    {L"Cos", 1, 1, VT_R8, &goReal<gdCosine>},
    {L"Tan", 1, 1, VT_R8, &goReal<gdTangent>},
    {L"Atn", 1, 1, VT_R8, &goReal<gdArcTangent>},
    {L"Rnd", 0, 1, VT_R4, &goRandom},
    {L"Randomize", 0, 1, VT_VOID, &goRandomize},
};
} // namespace

std::span<const Builtin> goMathFunctions()
{
    return kMathFunctions;
}
} // namespace vba
