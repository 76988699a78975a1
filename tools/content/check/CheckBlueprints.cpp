/*
 * Loads every blueprint, lets it check itself and then walks its elements for text keys that do
 * not exist. A blueprint that throws while loading or checking does not get as far as its text
 * keys.
 */
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"

namespace Content {
namespace {

void CheckTextKeys(const Element& element, Check& check) {
    // A name that starts with "@" is looked up even if it does not look like a text key, and a
    // fault is placed at the attribute's own origin.
    for (const auto& [name, value, origin] : element.attributes)
        if (LooksLikeTextKey(value) || (name == "name" && value.starts_with('@')))
            check.Expect(kTextKey, value, {*origin.file, origin.line});
    for (const Element& child : element.children)
        CheckTextKeys(child, check);
}

} // namespace

void CheckBlueprints(Check& check) {
    for (const ResourceFile& file : Resources::All(Blueprint::kExtension)) {
        check.Watch({file.source}, [&] {
            const std::shared_ptr<Blueprint> blueprint = Blueprint::Load(file);
            blueprint->Check();
            CheckTextKeys(blueprint->Root(), check);
        });
    }
}

} // namespace Content
