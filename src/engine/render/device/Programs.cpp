/*
 * Gives the device the program for one pass of a material, and that material's values with it. Use
 * asks VariantOf, which links a program the first time a pass meets a set of keywords and
 * afterwards finds it on the shader. When a folder is set, linking first tries a binary kept
 * there, and writes one after compiling. That folder is shared by the whole process and consulted
 * at each link, so setting it later leaves programs already linked as they are. Everything but
 * setting the folder needs a current graphics context.
 */
#include "engine/render/device/Programs.h"

#include "engine/core/errors/Failure.h"
#include "engine/storage/Files.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <cstring>

namespace {

// Positions come in target pixels. With uScale at 2 / size, x = 600 on a target 800 wide becomes
// 600 * 0.0025 - 1 = 0.5.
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

// It goes right behind kFragmentStart, whose Sample, uv and tint it uses.
constexpr std::string_view kStandIn = R"(uniform sampler2D _MainTex;
void main() { oColor = Sample(_MainTex, uv) * tint; })";

std::string FragmentSource(const Material& material, int pass) {
    // Indexed by the number of the property's type, so the order must follow Shader::Type.
    constexpr std::string_view kTypes[] = {"float", "vec4", "vec4", "sampler2D"};
    const Shader& shader = material.GetShader();
    std::string source(kFragmentStart);
    // The defines come before the common code and the pass, so that both can test them.
    for (const std::string& keyword : shader.Keywords())
        if (material.HasKeyword(keyword))
            source += fmt::format("#define {}\n", keyword);
    for (const Shader::Property& property : shader.Properties())
        source += fmt::format("uniform {} {};\n", kTypes[static_cast<int>(property.type)], property.name);
    // The pass is the body of Shade and must return a vec4. The #line makes the compiler count
    // from the pass's own first line, so its messages fit the shader's text.
    return source + fmt::format("{}\nvec4 Shade() {{\n#line 1\n{}\n}}\nvoid main() {{ oColor = Shade(); }}\n",
                                shader.CommonCode(), shader.Passes()[pass].code);
}

// A kept program is a file of its own: this, then the key, then what the device made.
struct KeptHeader {
    std::uint64_t keyLength = 0;
    std::uint64_t checksum = 0;
    std::uint32_t format = 0;
    // Fills the header to 24 bytes, so that no padding with undefined content is written to the
    // file.
    std::uint32_t unused = 0;
};

// Far more than any program takes; a file that is larger is not one.
constexpr std::size_t kLargestKeptFile = 4 << 20;

std::filesystem::path& KeptFolder() {
    static std::filesystem::path folder;
    return folder;
}

// FNV-1a, which stays the same from build to build, as a file's name must.
std::uint64_t ChecksumOf(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;
    // Without the cast, a byte such as 0x80 would be sign-extended where char is signed, and
    // change the upper bits too.
    for (const char byte : bytes)
        sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return sum;
}

// What the device made is given back only to the same driver, for the same sources.
std::string KeyOf(const std::string& fragmentSource) {
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        // A string_view cannot be made from null, which glGetString returns on an error.
        return std::string_view(value ? value : "");
    };
    return fmt::format("{}\n{}\n{}\n{}", text(GL_RENDERER), text(GL_VERSION), kVertexSource, fragmentSource);
}

std::filesystem::path KeptFileOf(std::string_view key) {
    return KeptFolder() / fmt::format("{:016x}.program", ChecksumOf(key));
}

DeviceName NewProgram() {
    return {glCreateProgram(), [](unsigned name) { glDeleteProgram(name); }};
}

// Empty when there is none for that key, or the device no longer takes it, as after an update of the driver.
DeviceName TakeKept(const std::filesystem::path& file, std::string_view key) {
    const Files::Reading read = Files::TryRead(file, kLargestKeptFile);
    KeptHeader header;
    if (read.error || read.bytes.size() < sizeof header)
        return {};
    std::memcpy(&header, read.bytes.data(), sizeof header);
    const std::string_view rest = std::string_view(read.bytes).substr(sizeof header);
    // The file's name is only a checksum, so the whole key is compared. The length catches a
    // stored key that merely begins with this one: "abc" starts with "ab", but 3 is not 2.
    if (header.keyLength != key.size() || !rest.starts_with(key))
        return {};
    const std::string_view binary = rest.substr(key.size());
    if (binary.empty() || ChecksumOf(binary) != header.checksum)
        return {};
    DeviceName program = NewProgram();
    glProgramBinary(program.Get(), header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint isLinked = 0;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &isLinked);
    return isLinked ? std::move(program) : DeviceName();
}

// It can always be compiled again, so it is not told of when it cannot be written.
void Keep(const DeviceName& program, const std::filesystem::path& file, std::string_view key) {
    GLint length = 0;
    glGetProgramiv(program.Get(), GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    std::string binary(length, '\0');
    GLenum format = 0;
    // Length goes in as the room there is and comes back as the bytes written; only those are
    // checksummed and stored.
    glGetProgramBinary(program.Get(), length, &length, &format, binary.data());
    binary.resize(std::max(length, 0));
    const KeptHeader header{.keyLength = key.size(), .checksum = ChecksumOf(binary), .format = format};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(key).append(binary);
    Files::TryWrite(file, bytes);
}

// Whether it compiled is not asked here: a stage that did not makes the link fail. The log may
// hold mere warnings, so text in problem does not mean failure.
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
    DeviceName program = NewProgram();
    // The hint counts only for a link that comes after it.
    if (!KeptFolder().empty())
        glProgramParameteri(program.Get(), GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    // The stage's name is deleted at the end of this statement, but the device keeps an attached
    // shader until its program goes.
    glAttachShader(program.Get(), Compile(GL_VERTEX_SHADER, kVertexSource, problem).Get());
    glAttachShader(program.Get(), Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), problem).Get());
    glLinkProgram(program.Get());
    GLint isLinked = 0;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &isLinked);
    return isLinked ? std::move(program) : DeviceName();
}

DeviceName LinkOrTakeKept(const std::string& fragmentSource, std::string& problem) {
    if (KeptFolder().empty())
        return Link(fragmentSource, problem);
    const std::string key = KeyOf(fragmentSource);
    const std::filesystem::path file = KeptFileOf(key);
    if (DeviceName kept = TakeKept(file, key))
        return kept;
    DeviceName program = Link(fragmentSource, problem);
    // Only what linked is written, so a failing pass is compiled anew in the next run.
    if (program)
        Keep(program, file, key);
    return program;
}

} // namespace

void Programs::KeepCompiledIn(std::filesystem::path folder) {
    KeptFolder() = std::move(folder);
}

void Programs::Use(const Material& material, int pass, IVec2 targetSize) {
    const Shader::Variant& variant = VariantOf(material, pass);
    glUseProgram(variant.program.Get());
    glUniform2f(variant.scaleLocation, 2.0f / targetSize.x, 2.0f / targetSize.y);
    int unit = 0;
    // Values, properties and locations run in parallel, one of each per index.
    for (std::size_t i = 0; i < material.Values().size(); ++i) {
        const int location = variant.propertyLocations[i];
        const Vec4& value = material.Values()[i].numbers;
        switch (material.GetShader().Properties()[i].type) {
        case Shader::Type::Float: glUniform1f(location, value.x); break;
        case Shader::Type::Vector: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        case Shader::Type::Color:
            // Colours are handed over with alpha multiplied in: (1, 0.5, 0, 0.5) arrives as (0.5,
            // 0.25, 0, 0.5).
            glUniform4f(location, value.r * value.a, value.g * value.a, value.b * value.a, value.a);
            break;
        // Textures take units in property order, from 0: texture, float, texture gives units 0 and
        // 1. One that the program does not use still takes its unit, so textures must be bound by
        // the same count.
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
    variant.program = LinkOrTakeKept(FragmentSource(material, pass), problem);
    if (!variant.program) {
        shader.Passes()[pass].origin.Report(fmt::format("this pass does not compile: {}", problem));
        variant.program = Link(std::string(kFragmentStart) += kStandIn, problem);
    }
    variant.scaleLocation = glGetUniformLocation(variant.program.Get(), "uScale");
    variant.propertyLocations.clear();
    // A property that the program does not use gets -1, which glUniform calls ignore. It is stored
    // all the same, to keep the indices in step.
    for (const Shader::Property& property : shader.Properties())
        variant.propertyLocations.push_back(glGetUniformLocation(variant.program.Get(), property.name.c_str()));
    return variant;
}
