#pragma once

// Raw bytes, and the ways between them and text. What cannot be converted is a Failure.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A UTF-8 text in the encoding of that standard name, such as "UTF-16LE".
Bytes EncodeText(std::string_view text, const std::string& encoding);

std::string ToBase64(ByteView bytes);
// Only the exact form that ToBase64 writes.
Bytes FromBase64(std::string_view text);

} // namespace GameFramework
