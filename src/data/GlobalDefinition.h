#pragma once

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

class Node;
class SpriteAtlas;
struct Sprite;

// What the whole game shares. Its duties are split over the GlobalDefinition*.cpp files.
class GlobalDefinition {
public:
    // Texts and constants. A key that its table lacks is a logged error, and the answer is the key itself.

    static std::string GetText(std::string_view key);
    // With "{0}", "{1}" and so on filled in. Fails when a placeholder has no value.
    static std::string GetText(std::string_view key, const auto& first, const auto&... more) {
        const std::string values[] = {fmt::format("{}", first), fmt::format("{}", more)...};
        return FillPlaceholders(GetText(key), values);
    }
    // Gives every active text on and below the node that is named like "@1004" the text of that key.
    static void FillTextNodes(Node& root);

    static std::string GetMultilingualValue(std::string_view key);
    // Both fail when the class has no texts.
    static std::string GetRandomTextClassifyText(std::string_view textClass);
    static void GetRandomTextClassifyText(std::string_view textClass, std::string& stringKey, std::string& contentStr);

    static std::string GetConstantValue(std::string_view key);

    // Unlike a table's cell, a text that does not parse is a Failure.
    static bool BoolValue(std::string_view text);
    static int IntValue(std::string_view text);
    static float FloatValue(std::string_view text);
    static std::string StringValue(std::string_view text) { return std::string(text); }
    static Vec2 Vector2Value(std::string_view text);
    static Vec3 Vector3Value(std::string_view text);

    // A picture that stands inside a line of text, or none.
    static std::shared_ptr<Sprite> LoadEmojiSprite(std::string_view name);

private:
    static std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

    static inline std::shared_ptr<SpriteAtlas> emojiSpriteAtlas;
};
