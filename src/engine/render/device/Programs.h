#pragma once

#include "engine/render/materials/Material.h"

// Compiles shaders as they are needed, and hands a material's numbers to the device.
class Programs {
public:
    // Makes the pass current, for a target of that size. The shader's texture properties read the texture units from
    // 0 up, in their order. A pass that does not compile is logged once, and draws the plain picture.
    static void Use(const Material& material, int pass, IVec2 targetSize);
    // Compiles the pass now, ahead of the first frame that draws with it.
    static void Prepare(const Material& material, int pass) { VariantOf(material, pass); }

private:
    static const Shader::Variant& VariantOf(const Material& material, int pass);
};
