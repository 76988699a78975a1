/*
 * Checks the arithmetic, comparison and parsing of MegaNumber, which keeps an amount as a whole
 * mantissa and a step, written "mantissa_step". A mantissa of 1000000000 stands for 1, and each
 * step is worth a factor of 1000.
 */
#include "framework/numbers/MegaNumber.h"

#include "engine/core/errors/Failure.h"

#include <gtest/gtest.h>

#include <cmath>

using GameFramework::MegaNumber;

namespace {

MegaNumber Exact(std::uint64_t mantissa, int step) {
    // Going through text avoids float rounding: Exact(2, 3) is "2000000000_3".
    return MegaNumber(fmt::format("{}000000000_{}", mantissa, step));
}

TEST(MegaNumber, ResultsMoveToTheStepThatFits) {
    // A result of 1000 or more moves up a step, and one below 1 moves down: 999 + 2 = 1001 becomes
    // 1.001 at step 1. At step 0 there is nothing below, so anything under 1 becomes zero, as does
    // a negative difference. Amounts many steps smaller vanish in a sum.
    const std::pair<MegaNumber, const char*> cases[] = {
        {MegaNumber(-1.5f, 1), "1500000000_1"},
        {Exact(999, 0) + Exact(2, 0), "1001000000_1"},
        {Exact(5, 0) + Exact(1, 1), "1005000000_1"},
        {Exact(999, 0) + Exact(1, 7), "1000000000_7"},
        {Exact(1, 1) - Exact(1, 0), "999000000000_0"},
        {Exact(1, 9) - Exact(999, 0), "1000000000_9"},
        {Exact(5, 3) - Exact(5, 3), "0_0"},
        {Exact(3, 0) - Exact(5, 0), "0_0"},
        {Exact(1, 0) * 0.5f, "0_0"},
        {0.5f * Exact(1, 1), "500000000000_0"},
        {Exact(2, 0) * 3e6f, "6000000000_2"},
        {Exact(2, 4) * 0, "0_0"},
        {Exact(1, 2) / 4, "250000000000_1"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.ToString(), text);
        EXPECT_EQ(MegaNumber::Parse(text), number);
    }
}

TEST(MegaNumber, ExtremeFactorsNeitherOverflowNorWipeOutTheAmount) {
    MegaNumber number = Exact(5, 10);
    number.divide(2e15);
    // 5 / 2e15 is 2.5e-15, five steps down from 10. Dividing by 1e-30 then goes ten steps up.
    EXPECT_EQ(number.currentStep(), 5);
    EXPECT_NEAR(number.floatValue(), 2.5f, 0.002f);
    number.divide(1e-30);
    EXPECT_EQ(number.currentStep(), 15);
    EXPECT_NEAR(number.floatValue(), 2.5f, 0.002f);

    const MegaNumber huge("18000000000000000000_0");
    // The sum of the mantissas, 36e18, does not fit into 64 bits.
    EXPECT_EQ(huge + huge, Exact(36, 3));
}

TEST(MegaNumber, TheStepDecidesAComparisonAndIsNotPartOfTheShownValue) {
    EXPECT_LT(Exact(999, 1), Exact(1, 2));
    EXPECT_GT(Exact(2, 2), Exact(1, 2));
    // The shown value is cut after three decimals, not rounded: 1.23496789 gives 1.234.
    EXPECT_FLOAT_EQ(MegaNumber("1234967890_2").floatValue(), 1.234f);
    EXPECT_NEAR(MegaNumber(2000, 0).floatValue(), 999.999f, 0.0011f);
}

TEST(MegaNumber, BadInputFailsAndChangesNothing) {
    // The last two are one above the largest step, 65535, and one above the largest 64-bit
    // mantissa.
    for (const char* text : {"", "12", "1_", "_1", "1_2_3", "-1_0", "1.5_0", "1_65536", "18446744073709551616_0"})
        EXPECT_THROW(MegaNumber::Parse(text), Failure) << text;
    EXPECT_THROW(MegaNumber(NAN, 0), Failure);

    MegaNumber number = Exact(2, 65'535);
    for (const double factor : {-1.0, double{NAN}, double{INFINITY}}) {
        EXPECT_THROW(number.multiply(factor), Failure);
        EXPECT_THROW(number.divide(factor), Failure);
    }
    EXPECT_THROW(number.divide(0), Failure);
    // 2 * 500 = 1000 would need step 65536.
    EXPECT_THROW(number.multiply(500), Failure);
    EXPECT_EQ(number, Exact(2, 65'535));
}

} // namespace
