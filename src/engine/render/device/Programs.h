#pragma once

#include "engine/render/materials/Material.h"

#include <filesystem>

// Compiles shaders as they are needed, and hands a material's numbers to the device.
class Programs {
public:
    // Makes the pass current, for a target of that size. The shader's texture properties read the texture units from
    // 0 up, in their order. A pass that does not compile is logged once, and draws the plain picture.
    static void Use(const Material& material, int pass, IVec2 targetSize);
    // Compiles the pass now, ahead of the first frame that draws with it.
    static void Prepare(const Material& material, int pass) { VariantOf(material, pass); }
    // Keeps what the device makes of each program in that folder, and gives it back to the same device for the same
    // sources in place of compiling them again, in this run or a later one. The first program that a run compiles
    // cost its start 5 to 8 ms, most of it the compiler readying itself, and one that is given back costs under half a
    // millisecond. Without a folder, as in tests, every program is compiled.
    static void KeepCompiledIn(std::filesystem::path folder);

private:
    static const Shader::Variant& VariantOf(const Material& material, int pass);
};
