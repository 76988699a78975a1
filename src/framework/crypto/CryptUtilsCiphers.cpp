/*
 * Encrypts and decrypts bytes and text through OpenSSL, with one function, Run, doing the work for
 * both directions and both cipher families. The length of the key selects the cipher variant, and
 * Run checks the vector against it. The text forms wrap Run in further steps: a UTF-8 check, a XOR
 * with a fixed byte pair and Base64 on the way out, and the same in reverse on the way back. The
 * forms that take a type, by value or by name, only choose among these.
 */
#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "framework/crypto/CryptUtils.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace GameFramework {

namespace {

using EncryptType = CryptUtils::EncryptType;

// The values are OpenSSL's.
enum class Direction { Decrypt, Encrypt };

// For the bytes at even and at odd places.
using ScramblePair = std::array<std::uint8_t, 2>;
// Both pairs are part of the stored format: changing one makes texts encrypted earlier come back
// wrong or be refused.
constexpr ScramblePair kTripleDesScramble = {0x5B, 0xC6};
constexpr ScramblePair kAesScramble = {0x9D, 0x27};

// Returns the first candidate whose key length equals the key's size in bytes. Nothing is padded
// or cut, so a key of 20 bytes is a Failure.
const EVP_CIPHER* CipherForKey(std::string_view key, std::initializer_list<const EVP_CIPHER*> candidates) {
    for (const EVP_CIPHER* cipher : candidates)
        if (EVP_CIPHER_get_key_length(cipher) == std::ssize(key))
            return cipher;
    throw Failure("The cipher takes no key of {} bytes", key.size());
}

const EVP_CIPHER* TripleDes(std::string_view key) {
    // 16 bytes select the two-key form and 24 bytes the three-key form.
    return CipherForKey(key, {EVP_des_ede_cbc(), EVP_des_ede3_cbc()});
}

const EVP_CIPHER* Aes(std::string_view key) {
    // 16, 24 and 32 bytes select AES-128, AES-192 and AES-256.
    return CipherForKey(key, {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()});
}

// Runs a whole message through the cipher in one go. The key must already fit the cipher, which
// holds for callers that got it from TripleDes or Aes with the same key.
Bytes Run(const EVP_CIPHER* cipher, Direction direction, ByteView data, std::string_view key, std::string_view iv) {
    // OpenSSL takes the vector as a bare pointer and reads as many bytes as the cipher needs, so a
    // shorter one would be read past its end.
    if (EVP_CIPHER_get_iv_length(cipher) != std::ssize(iv))
        throw Failure("The cipher takes no vector of {} bytes", iv.size());
    // OpenSSL counts in int, and the output can be longer than the input by up to a block.
    if (!std::in_range<int>(data.size() + EVP_MAX_BLOCK_LENGTH))
        throw Failure("{} bytes are too many for the cipher", data.size());

    // Frees the context on every way out, the throws included.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(key).data(), BytesOf(iv).data(),
                                       static_cast<int>(direction)))
        throw Failure("This system does not offer {}", EVP_CIPHER_get0_name(cipher));

    // Padding always adds at least one byte, so 16 bytes of input to AES become 32, and empty
    // input becomes one full block.
    Bytes result(data.size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0;
    int tailLength = 0;
    // Update writes the whole blocks it can release and Final the rest, directly behind them. When
    // decrypting, Final is also where the padding is checked, so nothing may be returned before it
    // succeeds.
    if (!EVP_CipherUpdate(context.get(), result.data(), &length, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), result.data() + length, &tailLength)) {
        // Or the thread's next user of OpenSSL would take this error for its own.
        ERR_clear_error();
        throw Failure("The padding is wrong: the data is damaged or the key does not fit");
    }
    // Drops the spare room. Decrypting 16 bytes that hold a text of 5 leaves 5.
    result.resize(length + tailLength);
    return result;
}

// Doing it twice undoes it.
Bytes Scrambled(ByteView bytes, const ScramblePair& pair) {
    // Works on a copy, since the view may show the caller's own data. The pair starts afresh with
    // each call: three bytes meet its first, second and first value.
    Bytes result(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] ^= pair[i % pair.size()];
    return result;
}

// Converts from UTF-8 to UTF-8 and drops the result; the conversion throws on a malformed
// sequence, and that is the whole point of the call.
void RequireUtf8(std::string_view text) {
    EncodeText(text, "UTF-8");
}

// With AES, a text of 5 bytes becomes 16 encrypted bytes and then 24 Base64 letters. The XOR must
// come before the cipher, as DecryptText undoes the steps in the opposite order.
std::string EncryptText(const EVP_CIPHER* cipher, const ScramblePair& pair, std::string_view content,
                        std::string_view key, std::string_view iv) {
    RequireUtf8(content);
    return ToBase64(Run(cipher, Direction::Encrypt, Scrambled(BytesOf(content), pair), key, iv));
}

std::string DecryptText(const EVP_CIPHER* cipher, const ScramblePair& pair, std::string_view content,
                        std::string_view key, std::string_view iv) {
    // An empty content fails here too, because even an empty text encrypts to a full block.
    const Bytes bytes = Scrambled(Run(cipher, Direction::Decrypt, FromBase64(content), key, iv), pair);
    std::string text(bytes.begin(), bytes.end());
    // One wrong key in 256 happens to leave a sound padding.
    RequireUtf8(text);
    return text;
}

// The match is exact, so a lower-case name is a Failure.
EncryptType TypeNamed(std::string_view name) {
    for (const auto& [typeName, type] : {std::pair{"C", EncryptType::C}, {"T", EncryptType::T}, {"N", EncryptType::N}})
        if (name == typeName)
            return type;
    throw Failure("There is no kind of encryption \"{}\"", name);
}

std::string RefuseType(EncryptType type) {
    Log::Error("There is no kind of encryption {}", static_cast<int>(type));
    return "";
}

} // namespace

Bytes CryptUtils::TripleDESEncrypt(ByteView data, std::string_view key, std::string_view iv) {
    return Run(TripleDes(key), Direction::Encrypt, data, key, iv);
}

Bytes CryptUtils::TripleDESDecrypt(ByteView data, std::string_view key, std::string_view iv) {
    return Run(TripleDes(key), Direction::Decrypt, data, key, iv);
}

Bytes CryptUtils::AESEncrypt(ByteView data, std::string_view key, std::string_view iv) {
    return Run(Aes(key), Direction::Encrypt, data, key, iv);
}

Bytes CryptUtils::AESDecrypt(ByteView data, std::string_view key, std::string_view iv) {
    return Run(Aes(key), Direction::Decrypt, data, key, iv);
}

std::string CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
    // The password serves twice: its length selects the cipher, and its bytes are the key.
    return EncryptText(TripleDes(pw), kTripleDesScramble, content, pw, iv);
}

std::string CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
    return DecryptText(TripleDes(pw), kTripleDesScramble, content, pw, iv);
}

std::string CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
    return EncryptText(Aes(pw), kAesScramble, content, pw, iv);
}

std::string CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
    return DecryptText(Aes(pw), kAesScramble, content, pw, iv);
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    switch (type) {
    case EncryptType::C: return EncryptC(content, pw, iv);
    case EncryptType::T: return EncryptT(content, pw, iv);
    // The content passes through untouched: key and vector are ignored, and it is not checked for
    // UTF-8.
    case EncryptType::N: return std::string(content);
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer. There is
    // no default case above, so compilers can warn when a new type is left out.
    return RefuseType(type);
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    switch (type) {
    case EncryptType::C: return DecryptC(content, pw, iv);
    case EncryptType::T: return DecryptT(content, pw, iv);
    case EncryptType::N: return std::string(content);
    }
    return RefuseType(type);
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view encryptType) {
    // An unknown name throws here, while an unknown value in the overload above is logged and
    // gives an empty string.
    return Encrypt(content, pw, iv, TypeNamed(encryptType));
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view decryptType) {
    return Decrypt(content, pw, iv, TypeNamed(decryptType));
}

} // namespace GameFramework
