#include "engine/render/device/Programs.h"

#include "engine/core/errors/Failure.h"

#include <GLES3/gl3.h>

namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uScale;
out vec2 uv;
out vec4 tint;
void main() {
    uv = aUv;
    tint = aTint;
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
})";

// The bias makes the device pick the reduced copy that is next larger than what is shown, never a blurred smaller one.
// Down to half size that is the texture itself, so reduced and full-size sprites can share a batch.
constexpr std::string_view kFragmentStart = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 oColor;
vec4 Sample(sampler2D picture, vec2 at) { return texture(picture, at, -0.5); }
)";

constexpr std::string_view kStandIn = R"(uniform sampler2D _MainTex;
void main() { oColor = Sample(_MainTex, uv) * tint; })";

std::string FragmentSource(const Material& material, int pass) {
    constexpr std::string_view kTypes[] = {"float", "vec4", "vec4", "sampler2D"};
    const Shader& shader = material.GetShader();
    std::string source(kFragmentStart);
    for (const std::string& keyword : shader.Keywords())
        if (material.HasKeyword(keyword))
            source += fmt::format("#define {}\n", keyword);
    for (const Shader::Property& property : shader.Properties())
        source += fmt::format("uniform {} {};\n", kTypes[static_cast<int>(property.type)], property.name);
    return source + fmt::format("{}\nvec4 Shade() {{\n#line 1\n{}\n}}\nvoid main() {{ oColor = Shade(); }}\n",
                                shader.CommonCode(), shader.Passes()[pass].code);
}

DeviceName Compile(GLenum kind, const char* source, std::string& problem) {
    DeviceName stage(glCreateShader(kind), [](unsigned name) { glDeleteShader(name); });
    glShaderSource(stage.Get(), 1, &source, nullptr);
    glCompileShader(stage.Get());
    char log[1024] = {};
    glGetShaderInfoLog(stage.Get(), sizeof log, nullptr, log);
    problem += log;
    return stage;
}

// Empty when it fails.
DeviceName Link(const std::string& fragmentSource, std::string& problem) {
    DeviceName program(glCreateProgram(), [](unsigned name) { glDeleteProgram(name); });
    glAttachShader(program.Get(), Compile(GL_VERTEX_SHADER, kVertexSource, problem).Get());
    glAttachShader(program.Get(), Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), problem).Get());
    glLinkProgram(program.Get());
    GLint isLinked = 0;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &isLinked);
    return isLinked ? std::move(program) : DeviceName();
}

} // namespace

void Programs::Use(const Material& material, int pass, IVec2 targetSize) {
    const Shader::Variant& variant = VariantOf(material, pass);
    glUseProgram(variant.program.Get());
    glUniform2f(variant.scaleLocation, 2.0f / targetSize.x, 2.0f / targetSize.y);
    int unit = 0;
    for (std::size_t i = 0; i < material.Values().size(); ++i) {
        const int location = variant.propertyLocations[i];
        const Vec4& value = material.Values()[i].numbers;
        switch (material.GetShader().Properties()[i].type) {
        case Shader::Type::Float: glUniform1f(location, value.x); break;
        case Shader::Type::Vector: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        case Shader::Type::Color:
            glUniform4f(location, value.r * value.a, value.g * value.a, value.b * value.a, value.a);
            break;
        case Shader::Type::Texture: glUniform1i(location, unit++); break;
        }
    }
}

const Shader::Variant& Programs::VariantOf(const Material& material, int pass) {
    Shader& shader = material.GetShader();
    Shader::Variant& variant = shader.mVariants[{pass, material.KeywordBits()}];
    if (variant.program)
        return variant;

    std::string problem;
    variant.program = Link(FragmentSource(material, pass), problem);
    if (!variant.program) {
        shader.Passes()[pass].origin.Report(fmt::format("this pass does not compile: {}", problem));
        variant.program = Link(std::string(kFragmentStart) += kStandIn, problem);
    }
    variant.scaleLocation = glGetUniformLocation(variant.program.Get(), "uScale");
    variant.propertyLocations.clear();
    for (const Shader::Property& property : shader.Properties())
        variant.propertyLocations.push_back(glGetUniformLocation(variant.program.Get(), property.name.c_str()));
    return variant;
}
