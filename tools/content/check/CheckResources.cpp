/*
 * Loads every file of the resource types listed in CheckResources, one type after another, and
 * drops the results: only the errors on the way matter.
 */
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextStyle.h"

namespace Content {
namespace {

template <class Resource>
void LoadAll(Check& check) {
    // Each file is watched by itself, so that one that fails is reported at its own source and the
    // rest are still loaded.
    for (const ResourceFile& file : Resources::All(Resource::kExtension))
        check.Watch({file.source}, [&] { Resource::Load(file); });
}

} // namespace

void CheckResources(Check& check) {
    LoadAll<AnimatorController>(check);
    LoadAll<AudioClip>(check);
    LoadAll<Material>(check);
    LoadAll<Shader>(check);
    LoadAll<Skeleton>(check);
    LoadAll<TextStyles>(check);
}

} // namespace Content
