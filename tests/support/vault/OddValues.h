#pragma once

// Values that nothing which reads a task variable expects.

#include "platform/com/Variant.h"

#include <gtest/gtest.h>

enum e_oddValue
{
    kArrayValue,
    kObjectValue,
    kNullValue,
    kWordValue,
    kVeryLongValue
};

inline constexpr e_oddValue kOddValues[] = {kArrayValue, kObjectValue, kNullValue, kWordValue, kVeryLongValue};

_variant_t goMakeOddValue(e_oddValue kind);
std::string goNameOddValue(const testing::TestParamInfo<e_oddValue>& kind);
