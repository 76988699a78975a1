#include "framework/crypto/Bytes.h"

#include "engine/core/errors/Failure.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <memory>
#include <utility>

namespace GameFramework {

namespace {

// Base64 writes three bytes as four letters.
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupLetters = 4;

// Enough for the widest encoding, with room for a byte-order mark or a closing shift.
constexpr std::size_t kMostBytesPerByte = 8;

int CheckedLength(std::size_t size) {
    if (!std::in_range<int>(size * 2))
        throw Failure("{} bytes are too many for Base64", size);
    return static_cast<int>(size);
}

} // namespace

Bytes EncodeText(std::string_view text, const std::string& encoding) {
    iconv_t opened = iconv_open(encoding.c_str(), "UTF-8");
    if (opened == reinterpret_cast<iconv_t>(-1))
        throw Failure("There is no text encoding \"{}\"", encoding);
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    std::string source(text);
    Bytes encoded((text.size() + 1) * kMostBytesPerByte);
    char* in = source.data();
    char* out = reinterpret_cast<char*>(encoded.data());
    std::size_t inLeft = source.size();
    std::size_t outLeft = encoded.size();
    if (iconv(opened, &in, &inLeft, &out, &outLeft) != 0 || iconv(opened, nullptr, nullptr, &out, &outLeft) != 0)
        throw Failure("The text cannot be written in {}", encoding);
    encoded.resize(encoded.size() - outLeft);
    return encoded;
}

std::string ToBase64(ByteView bytes) {
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), CheckedLength(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    if (text.empty())
        return {};
    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), CheckedLength(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    bytes.resize(std::max(length - padding, 0));
    // The decoder takes a "=" anywhere for zero bits, so the way back is the real check.
    if (ToBase64(bytes) != text)
        throw Failure("The text is not Base64");
    return bytes;
}

} // namespace GameFramework
