#pragma once

#include "engine/render/materials/Material.h"
#include "engine/render/pictures/Texture.h"

class Attributes;

// What a canvas draws with: the picture of one dab, its size, and where its colour comes from.
struct RawImagePaintBrush {
    enum class BrushType { UseBrushColor, UseRangeColor, UseBrushTexture, UseTargetTexture };

    // The passes of the brush's shader.
    static constexpr int kColorPass = 0;
    static constexpr int kClearPass = 1;
    static constexpr int kPaperPass = 3;

    // A ramp blends hue, saturation and value between its first two values, or red, green and blue through all.
    static constexpr int kHsvRamp = 0;
    static constexpr int kRgbRamp = 1;
    // The loop type of a ramp that runs every other lap backwards.
    static constexpr int kBackAndForth = 1;

    static constexpr float kDabsPerWidth = 3;

    RawImagePaintBrush() = default;
    RawImagePaintBrush(std::shared_ptr<Texture> brushTex, std::string shader, float scale, Color color);

    void Read(Attributes& in);
    void RefreshMaterial() { brushMat = Material::OfShader(brushShader); }

    // Takes a crayon's "mode|a,b,c;a,b,c|loop|length". A text that makes no ramp is a Failure and changes nothing.
    void SetRamp(std::string_view text);
    // The colour after a stroke of so many pixels. Without a usable ramp it is the brush's own.
    Color RampColor(float distance) const;

    std::shared_ptr<Texture> brushTexture;
    std::string brushShader = "Custom/Brush";
    float brushScale = 1;
    Color brushColor;
    std::shared_ptr<Material> brushMat;
    BrushType brushType = BrushType::UseBrushColor;
    // So many dabs to one dab's width of stroke.
    float brushPointLineCount = kDabsPerWidth;

    int changeColorMode = kHsvRamp;
    // The length of one lap, in pixels of the paint layer.
    float changeColorDistance = 0;
    // Every component runs from 0 to 1.
    std::vector<Vec3> changeColorValueList;
    int changeColorLoopType = 0;
};
