#pragma once

#include "engine/core/Color.h"
#include "engine/render/materials/Shader.h"

class Texture;

// A shader with values for its properties and keywords. A loaded material is shared by all who load it, so change a
// Copy. Naming a property or keyword that the shader lacks is a logged error and changes nothing.
class Material {
public:
    static constexpr std::string_view kExtension = ".material";

    struct Value {
        Vec4 numbers{0};
        std::shared_ptr<Texture> texture;

        bool operator==(const Value&) const = default;
    };

    explicit Material(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Material> Load(const ResourceFile& file);
    // None, and a logged error, when there is no shader of that name.
    static std::shared_ptr<Material> OfShader(std::string_view name);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    Shader& GetShader() const { return *mShader; }
    // It only recolours a picture, and with few sets of values. So that is done once and kept, not on every frame.
    bool IsBaked() const { return mIsBaked; }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, const Color& color);
    void SetColor(const Color& color) { SetColor(Shader::kMainColor, color); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    void SetKeyword(std::string_view name, bool isOn);
    bool HasKeyword(std::string_view name) const { return mKeywords & KeywordBit(name); }

    // For the device: in the order of the shader's properties, and a bit for each of its keywords.
    const std::vector<Value>& Values() const { return mValues; }
    unsigned KeywordBits() const { return mKeywords; }
    BlendFactor FactorOf(const Shader::Blend& blend) const;

    bool operator==(const Material&) const = default;

private:
    void ReadSetting(Attributes& in);
    std::optional<int> Find(std::string_view name, Shader::Type type) const;
    unsigned KeywordBit(std::string_view name) const;

    std::shared_ptr<Shader> mShader;
    std::vector<Value> mValues;
    unsigned mKeywords = 0;
    bool mIsBaked = false;
};
