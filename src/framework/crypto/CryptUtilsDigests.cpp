/*
 * Computes MD5 and CRC-32 over bytes in memory and writes them as text or as a number. Files are
 * first read whole by ReadFile, also for the asynchronous digest, where only the hashing moves to
 * a worker held by a node of its own.
 */
#include "engine/core/errors/Failure.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "framework/crypto/CryptUtils.h"
#include "framework/crypto/MD5Thread.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace GameFramework {

std::string CryptUtils::Md5(ByteView bytes) {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        throw Failure("This system does not offer MD5");
    // Two digits for each byte, with a leading zero where needed: the byte 10 becomes "0A".
    return fmt::format("{:02X}", fmt::join(digest, digest + length, ""));
}

void CryptUtils::Md5Asyn(Bytes bytes, DigestHandler onfinished) {
    const Ref<Node> node = Node::Create("__MD5Thread__");
    // Without this, a change of scene could take the node away before the handler is called.
    node->KeepAcrossScenes();
    node->Add<MD5Thread>(std::move(bytes), std::move(onfinished));
}

void CryptUtils::Md5FromFileAsyn(const std::filesystem::path& filePath, DigestHandler onfinished) {
    Md5Asyn(ReadFile(filePath), std::move(onfinished));
}

std::int32_t CryptUtils::CRC32(ByteView bytes) {
    // This variant of zlib's function takes a size_t, so large inputs keep their full length. A
    // checksum with its top bit set comes out negative: 0xFFFFFFFF is -1.
    return static_cast<std::int32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

std::string CryptUtils::CRC32Base64(ByteView bytes) {
    const auto checksum = static_cast<std::uint32_t>(CRC32(bytes));
    // Shifting fixes the order whatever the machine's own is: 0x12345678 gives 78 56 34 12. Four
    // bytes always make eight letters.
    std::uint8_t lowestFirst[sizeof checksum];
    for (std::size_t i = 0; i < sizeof checksum; ++i)
        lowestFirst[i] = static_cast<std::uint8_t>(checksum >> i * CHAR_BIT);
    return ToBase64(lowestFirst);
}

Bytes CryptUtils::ReadFile(const std::filesystem::path& filePath) {
    const std::optional<std::string> content = Files::Read(filePath);
    if (!content)
        throw Failure("Cannot read {}", filePath.string());
    return {content->begin(), content->end()};
}

} // namespace GameFramework
