#pragma once

#include "engine/core/objects/Handler.h"
#include "framework/crypto/Bytes.h"

#include <filesystem>

namespace GameFramework {

// Digests, checksums and ciphers in forms that suit text. It holds no key of its own. A file that cannot be read, a key
// or vector of the wrong length and a cipher text that does not decipher are Failures.
//
// MD5 and CRC-32 notice accidents, not forgery, and the ciphers hide a text without proving who wrote it.
class CryptUtils {
public:
    // Triple DES, AES, or nothing.
    enum class EncryptType { C = 1, T, N };
    using DigestHandler = Handler<void(const std::string& digest)>;

    class MD5Thread;

    // -- MD5, as 32 upper-case hexadecimal digits. An encoding is named as for EncodeText.

    static std::string Md5(ByteView bytes);
    static std::string Md5(std::string_view text) { return Md5(BytesOf(text)); }
    static std::string Md5(std::string_view text, const std::string& encoding) {
        return Md5(EncodeText(text, encoding));
    }
    static std::string Md5FromFile(const std::filesystem::path& filePath) { return Md5(ReadFile(filePath)); }

    // On a thread of its own. The answer comes in a later frame, or never if the game quits first.
    static void Md5Asyn(Bytes bytes, DigestHandler onfinished);
    // The file is read before this returns.
    static void Md5FromFileAsyn(const std::filesystem::path& filePath, DigestHandler onfinished);

    // -- CRC-32

    static std::int32_t CRC32(ByteView bytes);
    static std::int32_t CRC32(std::string_view text) { return CRC32(BytesOf(text)); }
    static std::int32_t CRC32(std::string_view text, const std::string& encoding) {
        return CRC32(EncodeText(text, encoding));
    }
    static std::int32_t CRC32FromFile(const std::filesystem::path& filePath) { return CRC32(ReadFile(filePath)); }

    // Its four bytes, the lowest first.
    static std::string CRC32Base64(ByteView bytes);
    static std::string CRC32Base64(std::string_view text) { return CRC32Base64(BytesOf(text)); }
    static std::string CRC32Base64(std::string_view text, const std::string& encoding) {
        return CRC32Base64(EncodeText(text, encoding));
    }
    static std::string CRC32Base64FromFile(const std::filesystem::path& filePath) {
        return CRC32Base64(ReadFile(filePath));
    }

    // -- Ciphers, in CBC mode with PKCS#7 padding. Keys and vectors are used byte for byte.

    // A key of 16 or 24 bytes and a vector of 8.
    static Bytes TripleDESEncrypt(ByteView data, std::string_view key, std::string_view iv);
    static Bytes TripleDESDecrypt(ByteView data, std::string_view key, std::string_view iv);
    // A key of 16, 24 or 32 bytes and a vector of 16.
    static Bytes AESEncrypt(ByteView data, std::string_view key, std::string_view iv);
    static Bytes AESDecrypt(ByteView data, std::string_view key, std::string_view iv);

    // From UTF-8 to Base64, and back.
    static std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);

    // A value that is none of the three is a logged error, and the answer is empty.
    static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
    static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
    // By the type's name.
    static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                               std::string_view encryptType);
    static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                               std::string_view decryptType);

private:
    static Bytes ReadFile(const std::filesystem::path& filePath);
};

} // namespace GameFramework
