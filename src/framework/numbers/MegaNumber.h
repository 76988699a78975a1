#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace GameFramework {

// An amount that may outgrow every integer: a mantissa times a power of a thousand. It is never negative.
//
// Every result has a mantissa from 1 to below 1000, or is zero; an amount below 1 becomes zero. The constructors keep
// what they are given, and comparing is only meaningful for numbers of that form.
class MegaNumber {
public:
    constexpr MegaNumber() = default;
    // The sign is dropped, and the mantissa is at most 999.999.
    MegaNumber(float mantissa, std::uint16_t step);
    // From the text of ToString. Any other text is a Failure.
    explicit MegaNumber(std::string_view s);

    static MegaNumber Parse(std::string_view s) { return MegaNumber(s); }
    static constexpr MegaNumber zero() { return {}; }

    // For storing: the mantissa in billionths, "_" and the step.
    std::string ToString() const;
    // For showing: the power of a thousand, and the mantissa cut off after three decimals.
    std::uint16_t currentStep() const { return step; }
    float floatValue() const;

    // A factor that is negative or not finite, a division by zero and a result beyond the last step are Failures, and
    // leave the number as it was.
    void Add(MegaNumber other);
    // Stops at zero.
    void subtract(MegaNumber other);
    void multiply(double v);
    void divide(double v);

    friend MegaNumber operator+(MegaNumber a, MegaNumber b) {
        a.Add(b);
        return a;
    }
    friend MegaNumber operator-(MegaNumber a, MegaNumber b) {
        a.subtract(b);
        return a;
    }
    friend MegaNumber operator*(MegaNumber a, float d) {
        a.multiply(d);
        return a;
    }
    friend MegaNumber operator*(float d, MegaNumber a) { return a * d; }
    friend MegaNumber operator/(MegaNumber a, float d) {
        a.divide(d);
        return a;
    }

    auto operator<=>(const MegaNumber&) const = default;
    bool Equals(MegaNumber other) const { return *this == other; }
    std::size_t GetHashCode() const;

private:
    static constexpr std::array<std::uint64_t, 7> pow1000 = {
        1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000, 1'000'000'000'000'000'000};
    // The power of a thousand that stands for a mantissa of 1.
    static constexpr std::uint16_t precision = 3;

    static MegaNumber Fixed(std::uint64_t value, int step);
    static MegaNumber FromReal(long double value, int step);
    // This number's mantissa as it counts at a step that is no lower than its own.
    std::uint64_t ValueAt(std::uint16_t higherStep) const;

    // The step comes first, since it decides a comparison.
    std::uint16_t step = 0;
    std::uint64_t value = 0;
};

} // namespace GameFramework

template <>
struct std::hash<GameFramework::MegaNumber> {
    std::size_t operator()(const GameFramework::MegaNumber& number) const { return number.GetHashCode(); }
};
