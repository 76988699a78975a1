#include "framework/numbers/MegaNumber.h"

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"

#include <cmath>
#include <limits>

namespace GameFramework {

namespace {

constexpr int kStepFactor = 1000;
constexpr float kLargestMantissa = 999.999f;

void RequireFactor(double factor) {
    if (!std::isfinite(factor) || factor < 0)
        throw Failure("A big number cannot be scaled by {}", factor);
}

} // namespace

MegaNumber::MegaNumber(float mantissa, std::uint16_t step) : step(step) {
    if (std::isnan(mantissa))
        throw Failure("The mantissa of a big number is not a number");
    value = static_cast<std::uint64_t>(std::min(std::abs(mantissa), kLargestMantissa) * float{pow1000[precision]});
}

MegaNumber::MegaNumber(std::string_view s) {
    const std::vector<std::string> parts = Split(s, "_", EmptyParts::Keep);
    const auto parsedValue = parts.size() == 2 ? ParseNumber<std::uint64_t>(parts[0]) : std::nullopt;
    const auto parsedStep = parts.size() == 2 ? ParseNumber<std::uint16_t>(parts[1]) : std::nullopt;
    if (!parsedValue || !parsedStep)
        throw Failure("\"{}\" is not a big number", s);
    value = *parsedValue;
    step = *parsedStep;
}

std::string MegaNumber::ToString() const {
    return fmt::format("{}_{}", value, step);
}

float MegaNumber::floatValue() const {
    const std::uint64_t thousandths = value % pow1000[precision] / pow1000[precision - 1];
    const std::uint64_t whole = value / pow1000[precision];
    return static_cast<float>(whole) + static_cast<float>(thousandths) / kStepFactor;
}

void MegaNumber::Add(MegaNumber other) {
    const MegaNumber greater = std::max(*this, other);
    const MegaNumber smaller = std::min(*this, other);
    // As a real, since two parsed mantissas may not fit one integer.
    *this = FromReal(static_cast<long double>(greater.value) + smaller.ValueAt(greater.step), greater.step);
}

void MegaNumber::subtract(MegaNumber other) {
    *this = other < *this ? Fixed(value - std::min(value, other.ValueAt(step)), step) : zero();
}

void MegaNumber::multiply(double v) {
    RequireFactor(v);
    int newStep = step;
    for (; v > kStepFactor; v /= kStepFactor)
        ++newStep;
    *this = FromReal(static_cast<double>(value) * v, newStep);
}

void MegaNumber::divide(double v) {
    RequireFactor(v);
    const double quotient = static_cast<double>(value) / v;
    if (!std::isfinite(quotient))
        throw Failure("A big number cannot be divided by {}", v);
    *this = FromReal(quotient, step);
}

std::size_t MegaNumber::GetHashCode() const {
    return std::hash<std::uint64_t>()(value << std::numeric_limits<std::uint16_t>::digits ^ step);
}

std::uint64_t MegaNumber::ValueAt(std::uint16_t higherStep) const {
    const std::size_t distance = higherStep - step;
    return distance < pow1000.size() ? value / pow1000[distance] : 0;
}

// Moves to a step at which the mantissa neither overflows an integer nor loses the digits that are shown.
MegaNumber MegaNumber::FromReal(long double value, int step) {
    for (; value >= pow1000.back(); value /= kStepFactor)
        ++step;
    for (; value > 0 && value < pow1000[precision - 1] && step > 0; value *= kStepFactor)
        --step;
    return Fixed(static_cast<std::uint64_t>(value), step);
}

MegaNumber MegaNumber::Fixed(std::uint64_t value, int step) {
    if (value == 0)
        return zero();
    for (; value >= pow1000[precision + 1]; value /= kStepFactor)
        ++step;
    for (; value < pow1000[precision]; value *= kStepFactor)
        --step;
    if (step < 0)
        return zero();
    if (step > std::numeric_limits<std::uint16_t>::max())
        throw Failure("A big number has outgrown its last step");

    MegaNumber number;
    number.value = value;
    number.step = static_cast<std::uint16_t>(step);
    return number;
}

} // namespace GameFramework
