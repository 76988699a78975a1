#pragma once

#include <optional>
#include <string_view>

// Every node lies on one of 32 layers, and a camera draws only the layers in its mask.
namespace Layer {

constexpr int kDefault = 0;
constexpr int kUi = 5;
// No camera draws it.
constexpr int kHidden = 31;

constexpr std::optional<int> Named(std::string_view name) {
    if (name == "Default")
        return kDefault;
    if (name == "UI")
        return kUi;
    if (name == "Hidden")
        return kHidden;
    return std::nullopt;
}

} // namespace Layer
