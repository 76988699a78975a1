/*
 * Holds one value for each property of a shader, in the shader's order, so that an index from
 * FindProperty fits both lists. The getters and setters reach a value through Find, which checks
 * name and type together. Keywords are kept as bits of one number, placed by their order in the
 * shader. Load builds a material from its defaults and then lays the file's settings over them.
 */
#include "engine/render/materials/Material.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/pictures/Texture.h"
#include "engine/resources/Attributes.h"

#include <algorithm>

using Type = Shader::Type;

// The shader must not be null, as its properties are read at once. An initial value fills only the
// numbers; textures start out null.
Material::Material(std::shared_ptr<Shader> shader) : mShader(std::move(shader)) {
    for (const Shader::Property& property : mShader->Properties())
        mValues.push_back({property.initial});
}

std::shared_ptr<Material> Material::Load(const ResourceFile& file) {
    const Element source = Element::Parse(file);
    const std::string_view shaderName = source.ValueOf("shader");
    std::shared_ptr<Shader> shader = Resources::Find<Shader>(shaderName);
    if (source.name != "material" || !shader)
        throw Failure("{}", source.origin.Describe(fmt::format("a <material> needs a shader, not \"{}\"", shaderName)));

    Attributes in(source);
    in.Read("shader", shader);
    auto material = std::make_shared<Material>(shader);
    in.Read("baked", material->mIsBaked);
    in.ReadChildren("set", [&](Attributes& setting) { material->ReadSetting(setting); });
    in.ReadChildren("keyword", [&](Attributes& keyword) {
        // Tested before SetKeyword, so that an unknown name is reported against its element and
        // not merely logged.
        if (std::string name; keyword.Require("name", name) && std::ranges::count(shader->Keywords(), name))
            material->SetKeyword(name, true);
        else
            keyword.Report(fmt::format("the shader has no keyword \"{}\"", name));
    });
    return material;
}

std::shared_ptr<Material> Material::OfShader(std::string_view name) {
    const std::shared_ptr<Shader> shader = Resources::Load<Shader>(name);
    return shader ? std::make_shared<Material>(shader) : nullptr;
}

// A missing property and one of another type both give 0, which a caller cannot tell from a stored
// 0.
float Material::GetFloat(std::string_view name) const {
    const std::optional<int> index = Find(name, Type::Float);
    return index ? mValues[*index].numbers.x : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const std::optional<int> index = Find(name, Type::Float))
        mValues[*index].numbers.x = value;
}

Vec4 Material::GetVector(std::string_view name) const {
    const std::optional<int> index = Find(name, Type::Vector);
    return index ? mValues[*index].numbers : Vec4(0);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (const std::optional<int> index = Find(name, Type::Vector))
        mValues[*index].numbers = value;
}

// Find wants the exact type, so SetVector does not reach a colour property, nor does this reach a
// vector.
void Material::SetColor(std::string_view name, const Color& color) {
    if (const std::optional<int> index = Find(name, Type::Color))
        mValues[*index].numbers = {color.r, color.g, color.b, color.a};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const std::optional<int> index = Find(name, Type::Texture);
    return index ? mValues[*index].texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (const std::optional<int> index = Find(name, Type::Texture))
        mValues[*index].texture = std::move(texture);
}

void Material::SetKeyword(std::string_view name, bool isOn) {
    // An unknown keyword has the bits 0, which leave the set as it was either way. Turning on the
    // third keyword, bit 4, makes 1 into 5.
    mKeywords = isOn ? mKeywords | KeywordBit(name) : mKeywords & ~KeywordBit(name);
}

BlendFactor Material::FactorOf(const Shader::Blend& blend) const {
    if (!blend.property)
        return blend.factor;
    // The fraction is cut off and the rest held within the enumeration: 2.9 becomes 2,
    // SourceAlpha, and 9 becomes 5, OneMinusTargetAlpha.
    const int number = static_cast<int>(mValues[*blend.property].numbers.x);
    return static_cast<BlendFactor>(std::clamp(number, 0, static_cast<int>(BlendFactor::OneMinusTargetAlpha)));
}

// Looks the property up by name alone, unlike the setters, since its type decides how the value is
// read.
void Material::ReadSetting(Attributes& in) {
    std::string name;
    in.Require("name", name);
    const std::optional<int> index = mShader->FindProperty(name);
    if (!index) {
        in.Report(fmt::format("the shader has no property \"{}\"", name));
        in.SkipAll();
    } else if (const Type type = mShader->Properties()[*index].type; type == Type::Texture) {
        in.Read("value", mValues[*index].texture);
    } else {
        Shader::ReadValue(in, type, mValues[*index].numbers);
    }
}

std::optional<int> Material::Find(std::string_view name, Type type) const {
    const std::optional<int> index = mShader->FindProperty(name);
    if (index && mShader->Properties()[*index].type == type)
        return index;
    Log::Error("The shader \"{}\" has no property \"{}\" of that type", mShader->Name(), name);
    return std::nullopt;
}

unsigned Material::KeywordBit(std::string_view name) const {
    const std::vector<std::string>& keywords = mShader->Keywords();
    // The shift stays within an unsigned because the Shader constructor refuses more keywords than
    // it has bits.
    if (const auto found = std::ranges::find(keywords, name); found != keywords.end())
        return 1u << (found - keywords.begin());
    Log::Error("The shader \"{}\" has no keyword \"{}\"", mShader->Name(), name);
    return 0;
}
