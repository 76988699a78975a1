/*
 * Builds a shader from its element tree: each child is handed to ReadPart, which sorts it by name
 * into properties, keywords, common code or passes. Names of types and blend factors are turned
 * into enumeration values by their place in the tables below. The children are read in order, and
 * a pass can refer only to properties that came before it.
 */
#include "engine/render/materials/Shader.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Attributes.h"

#include <algorithm>
#include <limits>

namespace {

// In the order of their enumerations.
constexpr std::string_view kTypeNames[] = {"float", "vector", "color", "texture"};
constexpr std::string_view kFactorNames[] = {
    "zero", "one", "source-alpha", "one-minus-source-alpha", "target-alpha", "one-minus-target-alpha"};

// Without a projection the elements themselves are compared with the name; with one, such as
// &Property::name, that member is.
template <class Range, class... Projection>
std::optional<int> IndexOf(const Range& range, std::string_view name, Projection... projection) {
    const auto found = std::ranges::find(range, name, projection...);
    return found == std::end(range) ? std::nullopt : std::optional<int>(found - std::begin(range));
}

} // namespace

std::shared_ptr<Shader> Shader::Load(const ResourceFile& file) {
    return std::make_shared<Shader>(file.path, Element::Parse(file));
}

// The two main properties go in before any child is read, so their indices are 0 and 1 in every
// shader. A file that declares one of them again gets a report, and the first stays.
Shader::Shader(std::string name, const Element& source)
    : mName(std::move(name)), mProperties{{std::string(kMainTexture), Type::Texture},
                                          {std::string(kMainColor), Type::Color, Vec4(1)}} {
    Attributes(source).ReadChildren([this](Attributes& in) { ReadPart(in); });
    if (source.name != "shader" || mPasses.empty())
        throw Failure("{}", source.origin.Describe("a <shader> with at least one <pass> is expected"));
    // Material keeps one bit of an unsigned for each keyword.
    if (mKeywords.size() > std::numeric_limits<unsigned>::digits)
        throw Failure("{}", source.origin.Describe("there are too many keywords"));
}

std::optional<int> Shader::FindProperty(std::string_view name) const {
    return IndexOf(mProperties, name, &Property::name);
}

// A float fills only x. A colour that cannot be read leaves the value as it was, and so does the
// type Texture.
void Shader::ReadValue(Attributes& in, Type type, Vec4& value) {
    if (type == Type::Float)
        in.Read("value", value.x);
    else if (type == Type::Vector)
        in.Read("value", value);
    else if (Color color; type == Type::Color && in.Read("value", color))
        value = {color.r, color.g, color.b, color.a};
}

void Shader::ReadPart(Attributes& in) {
    const std::string& part = in.Source().name;
    if (const std::optional<int> type = IndexOf(kTypeNames, part))
        ReadProperty(in, static_cast<Type>(*type));
    else if (part == "keyword")
        in.Require("name", mKeywords.emplace_back());
    else if (part == "common")
        mCommonCode += in.ReadText();
    else if (part == "pass")
        ReadPass(in);
    else
        in.Report(fmt::format("a shader has no <{}>", part));
}

void Shader::ReadProperty(Attributes& in, Type type) {
    Property property{{}, type};
    ReadValue(in, type, property.initial);
    if (!in.Require("name", property.name))
        return;
    // The first declaration wins, so names stay unique and FindProperty has one answer.
    if (FindProperty(property.name))
        in.Report(fmt::format("the property \"{}\" is there already", property.name));
    else
        mProperties.push_back(std::move(property));
}

void Shader::ReadPass(Attributes& in) {
    // The pass is added first and its blending read in place, so an absent attribute keeps the
    // default from Pass.
    Pass& pass = mPasses.emplace_back(Pass{in.ReadText(), in.Source().origin});
    ReadBlend(in, "source", pass.source);
    ReadBlend(in, "target", pass.target);
}

// A factor's name goes before a property of the same name. The index that is stored stays right
// because properties are only ever added at the end.
void Shader::ReadBlend(Attributes& in, std::string_view attribute, Blend& blend) const {
    std::string name;
    if (!in.Read(attribute, name))
        return;
    if (const std::optional<int> factor = IndexOf(kFactorNames, name))
        blend.factor = static_cast<BlendFactor>(*factor);
    else if (const auto property = FindProperty(name); property && mProperties[*property].type == Type::Float)
        blend.property = property;
    else
        in.Report(fmt::format("\"{}\" is neither a blend factor nor a float property above", name));
}
