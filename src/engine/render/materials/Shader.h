#pragma once

#include "engine/core/Math.h"
#include "engine/render/device/DeviceName.h"
#include "engine/resources/Element.h"

#include <map>

class Attributes;

// What a colour is multiplied with when it is blended. Materials give these by number.
enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, TargetAlpha, OneMinusTargetAlpha };

// Ways to colour a pixel, its passes, and the properties and keywords that they depend on; see docs/materials.md. Its
// name is its resource path. It is compiled only when it is first drawn with.
class Shader {
public:
    static constexpr std::string_view kExtension = ".shader";
    // Every shader has these two properties, as its first.
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColor = "_Color";

    enum class Type { Float, Vector, Color, Texture };

    struct Property {
        std::string name;
        Type type = Type::Float;
        Vec4 initial{0};
    };

    // A fixed factor, or the property that holds one.
    struct Blend {
        BlendFactor factor = BlendFactor::One;
        std::optional<int> property;
    };

    struct Pass {
        std::string code;
        Origin origin;
        Blend source{BlendFactor::One};
        Blend target{BlendFactor::OneMinusSourceAlpha};
    };

    Shader(std::string name, const Element& source);
    static std::shared_ptr<Shader> Load(const ResourceFile& file);

    const std::string& Name() const { return mName; }
    const std::vector<Property>& Properties() const { return mProperties; }
    const std::vector<std::string>& Keywords() const { return mKeywords; }
    const std::vector<Pass>& Passes() const { return mPasses; }
    // Functions that all passes may call.
    const std::string& CommonCode() const { return mCommonCode; }

    std::optional<int> FindProperty(std::string_view name) const;

    // Reads an attribute as a value of that type, which is not Texture.
    static void ReadValue(Attributes& in, Type type, Vec4& value);

private:
    friend class Programs;

    // One pass, compiled with one set of keywords.
    struct Variant {
        DeviceName program;
        int scaleLocation = -1;
        std::vector<int> propertyLocations;
    };

    void ReadPart(Attributes& in);
    void ReadProperty(Attributes& in, Type type);
    void ReadPass(Attributes& in);
    void ReadBlend(Attributes& in, std::string_view attribute, Blend& blend) const;

    std::string mName;
    std::vector<Property> mProperties;
    std::vector<std::string> mKeywords;
    std::vector<Pass> mPasses;
    std::string mCommonCode;
    std::map<std::pair<int, unsigned>, Variant> mVariants;
};
