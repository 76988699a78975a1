/*
 * Makes the brush's material and turns a crayon's text into a colour ramp, which RampColor samples
 * by the length of the stroke. Values are scaled to between 0 and 1 when they are parsed, so both
 * blends work on the same range. SetRamp and RampColor share one test of what is usable, because a
 * brush may be asked for a colour without ever having been given a ramp.
 */
#include "diy/canvas/RawImagePaintBrush.h"

#include "data/GlobalDefinition.h"
#include "engine/core/Strings.h"
#include "engine/resources/Attributes.h"
#include "framework/utils/ZelkUtils.h"

#include <cmath>

namespace {

constexpr std::size_t kRampParts = 4;
constexpr float kFullTurn = 360;
constexpr float kPercent = 100;

// In HSV mode "180,50,100" becomes (0.5, 0.5, 1). An unknown mode gives white for each value, but
// RampColor then answers the brush's own colour.
Vec3 ParseRampValue(std::string_view text, int mode) {
    if (mode == RawImagePaintBrush::kHsvRamp)
        return GlobalDefinition::Vector3Value(text) / Vec3(kFullTurn, kPercent, kPercent);
    if (mode == RawImagePaintBrush::kRgbRamp)
        return GlobalDefinition::Vector3Value(text) / Vec3(Pixel::kFull);
    return Vec3(1);
}

// BlendHsv reads the first two values unchecked, so it needs both, while BlendRgb manages with
// one. The length must be positive because RampColor divides by it.
bool IsUsableRamp(int mode, const std::vector<Vec3>& values, float length) {
    return length > 0 && std::ssize(values) >= (mode == RawImagePaintBrush::kHsvRamp ? 2 : 1);
}

Color BlendHsv(const std::vector<Vec3>& values, float share) {
    // Hue blends straight along the numbers, not the short way round the circle: half way from 0.9
    // to 0.1 it is 0.5.
    const Vec3 hsv = glm::mix(values[0], values[1], share);
    return GameFramework::ZelkUtils::HSV2RGB(hsv.x * kFullTurn, hsv.y, hsv.z, 1);
}

Color BlendRgb(const std::vector<Vec3>& values, float share) {
    const std::size_t last = values.size() - 1;
    const float place = share * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    // With three colours a share of 0.75 gives place 1.5, an even mix of the second and third. A
    // share of 1 lands on the last colour, where the minimum keeps the index in range.
    const Vec3 rgb = glm::mix(values[before], values[std::min(before + 1, last)], glm::fract(place));
    return {rgb.r, rgb.g, rgb.b, 1};
}

} // namespace

RawImagePaintBrush::RawImagePaintBrush(std::shared_ptr<Texture> brushTex, std::string shader, float scale, Color color)
    : brushTexture(std::move(brushTex)), brushShader(std::move(shader)), brushScale(scale), brushColor(color) {
    RefreshMaterial();
}

void RawImagePaintBrush::Read(Attributes& in) {
    in.Read("brushTexture", brushTexture);
    in.Read("brushShader", brushShader);
    in.Read("brushScale", brushScale);
    in.Read("brushColor", brushColor);
}

void RawImagePaintBrush::SetRamp(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "|");
    if (parts.size() != kRampParts)
        throw Failure("The colour ramp \"{}\" does not have {} parts", text, kRampParts);
    const int mode = GlobalDefinition::IntValue(parts[0]);
    std::vector<Vec3> values;
    for (const std::string& value : Split(parts[1], ";"))
        values.push_back(ParseRampValue(value, mode));
    const int loopType = GlobalDefinition::IntValue(parts[2]);
    const float length = GlobalDefinition::FloatValue(parts[3]);
    if (!IsUsableRamp(mode, values, length))
        throw Failure("The colour ramp \"{}\" has no length or too few colours", text);

    changeColorMode = mode;
    changeColorValueList = std::move(values);
    changeColorLoopType = loopType;
    changeColorDistance = length;
}

Color RawImagePaintBrush::RampColor(float distance) const {
    if (!IsUsableRamp(changeColorMode, changeColorValueList, changeColorDistance))
        return brushColor;
    const float laps = distance / changeColorDistance;
    const bool isOnWayBack = changeColorLoopType == kBackAndForth && std::fmod(laps, 2.f) >= 1;
    // With laps of 200 pixels, a distance of 250 is 1.25 laps. That gives a share of 0.25, or 0.75
    // if the ramp runs back and forth. A ramp that does not run back jumps from its last colour to
    // its first at each new lap.
    const float share = isOnWayBack ? 1 - glm::fract(laps) : glm::fract(laps);
    switch (changeColorMode) {
    case kHsvRamp: return BlendHsv(changeColorValueList, share);
    case kRgbRamp: return BlendRgb(changeColorValueList, share);
    default: return brushColor;
    }
}
