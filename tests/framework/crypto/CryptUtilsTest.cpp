/*
 * Compares digests and ciphers with published test vectors and with results of the openssl
 * command, then feeds in damaged texts, wrong keys and wrong lengths. The last two tests cover
 * background digests, whose answers arrive while frames run, so a test has to keep running frames
 * until the node "__MD5Thread__" is gone. Keys are cut from one 32-byte text, and the two vectors
 * have the block sizes of AES and Triple DES, 16 and 8 bytes.
 */
#include "framework/crypto/CryptUtils.h"

#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <thread>

using namespace GameFramework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kKey = "abcdefghijklmnopqrstuvwxyz012345";
constexpr std::string_view kAesVector = "0123456789ABCDEF";
constexpr std::string_view kDesVector = "01234567";

// Takes two digits a byte, so "6600" becomes the bytes 0x66 and 0x00. The digits must come in
// pairs without spaces.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

class CryptUtilsTest : public EngineTest {
protected:
    // The node lives as long as digests are outstanding. Running frames delivers the answers, and
    // yielding gives the workers time. There is no time limit.
    void RunUntilDigestsAreDone() {
        while (World::FindActive("__MD5Thread__")) {
            RunFrames();
            std::this_thread::yield();
        }
    }
};

TEST_F(CryptUtilsTest, DigestsAreThoseOfTheStandards) {
    // RFC 1321, A.5
    EXPECT_EQ(CryptUtils::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CryptUtils::Md5("a"), "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(CryptUtils::Md5("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");

    EXPECT_EQ(CryptUtils::CRC32(Bytes()), 0);
    // The result is signed and this value is above the signed maximum, so the expected number is
    // negative.
    EXPECT_EQ(CryptUtils::CRC32("123456789"), static_cast<std::int32_t>(0xCBF43926));
    // The Base64 form holds the four bytes with the lowest first.
    EXPECT_EQ(FromBase64(CryptUtils::CRC32Base64("123456789")), (Bytes{0x26, 0x39, 0xF4, 0xCB}));
}

TEST_F(CryptUtilsTest, ADigestIsOfTheBytesInTheGivenEncodingOrFile) {
    const std::string bytes = FromHex("6600e900");
    // UTF-16LE turns the two letters into 66 00 E9 00, the bytes built above.
    EXPECT_EQ(CryptUtils::Md5("fé", "UTF-16LE"), CryptUtils::Md5(bytes));
    EXPECT_THROW(CryptUtils::Md5("fé", "ASCII"), Failure);
    // The text is plain ASCII, so it is the unknown name of the encoding that fails.
    EXPECT_THROW(CryptUtils::CRC32("f", "Elvish"), Failure);

    const std::string file = TempFolder() + "/bytes";
    EXPECT_THROW(CryptUtils::Md5FromFile(file), Failure);
    // A missing file is reported by the call itself and not later through the handler.
    EXPECT_THROW(CryptUtils::Md5FromFileAsyn(file, nullptr), Failure);
    Files::Write(file, bytes);
    EXPECT_EQ(CryptUtils::CRC32FromFile(file), CryptUtils::CRC32(bytes));
}

TEST_F(CryptUtilsTest, CiphersAreThoseOfTheStandards) {
    // NIST SP 800-38A, F.2.1, F.2.3 and F.2.5: the first block.
    const std::string block = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::pair<const char*, const char*> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}};
    for (const auto& [key, expected] : vectors)
        EXPECT_EQ(TextOf(CryptUtils::AESEncrypt(BytesOf(block), FromHex(key), iv)).substr(0, 16), FromHex(expected));

    // NIST SP 800-67, appendix B: the first block, which a vector of zeros leaves as it is.
    const std::string desKey = FromHex("0123456789abcdef23456789abcdef01456789abcdef0123");
    const Bytes enciphered = CryptUtils::TripleDESEncrypt(BytesOf("The qufc"), desKey, std::string(8, 0));
    EXPECT_EQ(TextOf(enciphered).substr(0, 8), FromHex("a826fd8ce53b855f"));
}

TEST_F(CryptUtilsTest, CiphersAgreeWithTheOpensslCommand) {
    // Each from: openssl enc -CIPHER -K KEY -iv VECTOR -a
    const std::string_view plain = "A small fairy in a big meadow";
    const std::pair<int, const char*> tripleDes[] = {{16, "S5TyyayRtPBv5S6Kmn/ovjLUQeJEMJ0W9KRFurvW4lk="},
                                                     {24, "wt600Yqh1J1jQY6ZeHsc39YRrXLhaShYJOZhp9/tu6U="}};
    for (const auto& [keySize, expected] : tripleDes) {
        const std::string_view key = kKey.substr(0, keySize);
        EXPECT_EQ(ToBase64(CryptUtils::TripleDESEncrypt(BytesOf(plain), key, kDesVector)), expected);
        EXPECT_EQ(TextOf(CryptUtils::TripleDESDecrypt(FromBase64(expected), key, kDesVector)), plain);
    }
    const char* aes = "SCOzQZEuW4b+SzHDd4uZkRLKT5cFhF/98LXW/dWHO6U=";
    EXPECT_EQ(ToBase64(CryptUtils::AESEncrypt(BytesOf(plain), kKey, kAesVector)), aes);
    EXPECT_EQ(TextOf(CryptUtils::AESDecrypt(FromBase64(aes), kKey, kAesVector)), plain);
}

TEST_F(CryptUtilsTest, TextsAreScrambledAndComeBackWhole) {
    // A key of 24 bytes is a length that both ciphers accept, so one key serves all types.
    const std::string_view key = kKey.substr(0, 24);
    for (const auto& [type, iv] : {std::pair{"C", kDesVector}, {"T", kAesVector}, {"N", ""}})
        for (const char* text : {"", "x", "sixteen letters.", "นางฟ้า 仙子"})
            EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text, key, iv, type), key, iv, type), text) << type;

    // Undoes only the cipher, which lays the scrambled text bare. Equal letters differ between
    // neighbouring places and agree two places apart, so "aaa" becomes x, y, x with x different
    // from 'a'.
    const Bytes scrambled =
        CryptUtils::AESDecrypt(FromBase64(CryptUtils::EncryptT("aaa", key, kAesVector)), key, kAesVector);
    EXPECT_THAT(scrambled, ElementsAre(testing::Ne('a'), testing::Ne(scrambled[0]), scrambled[0]));
}

TEST_F(CryptUtilsTest, BadInputNeverLooksLikeSuccess) {
    EXPECT_THROW(CryptUtils::EncryptT("x", "short", kAesVector), Failure);
    EXPECT_THROW(CryptUtils::EncryptT("x", kKey, kDesVector), Failure);
    EXPECT_THROW(CryptUtils::EncryptC("x", kKey, kDesVector), Failure);
    EXPECT_THROW(CryptUtils::Encrypt("x", kKey, kAesVector, "t"), Failure);
    // A number outside the known types is answered with an empty text and a logged error, whereas
    // the unknown letter above throws.
    EXPECT_EQ(CryptUtils::Encrypt("x", kKey, kAesVector, CryptUtils::EncryptType{4}), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("encryption")));

    // In turn: a length that is no multiple of four, a foreign character, padding in the middle,
    // padding alone, a single sign, and data after the padding.
    for (const char* text : {"abc", "ab!d", "a=bc", "====", "=", "QQ==QQ=="})
        EXPECT_THROW(FromBase64(text), Failure) << text;

    const std::string secret = CryptUtils::EncryptT("The key is under the third toadstool", kKey, kAesVector);
    // Twenty Base64 characters are 15 bytes, less than one block. Nothing at all is no valid text
    // either, because even an empty text is enciphered as a block of padding.
    for (const std::size_t length : {0, 20})
        EXPECT_THROW(CryptUtils::DecryptT(secret.substr(0, length), kKey, kAesVector), Failure) << length;
    // By chance about one wrong key in 256 yields valid padding. A thousand keys would let around
    // four through if the padding were the only check.
    for (int wrongKey = 0; wrongKey < 1000; ++wrongKey)
        EXPECT_THROW(CryptUtils::DecryptT(secret, fmt::format("{:016}", wrongKey), kAesVector), Failure);
}

TEST_F(CryptUtilsTest, BackgroundDigestsEachAnswerOnceOnTheMainThreadAlsoAfterAChangeOfScene) {
    // A multimap keeps a repeated answer as a second entry, so the count of three also proves that
    // no handler ran twice.
    std::multimap<std::size_t, std::string> digests;
    for (const std::size_t size : {4'000'000, 0, 7})
        CryptUtils::Md5Asyn(Bytes(size, 1), [&, size, main = std::this_thread::get_id()](const std::string& digest) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            digests.emplace(size, digest);
        });
    // A missing handler is allowed, and one that throws is logged without keeping the other
    // answers from arriving.
    CryptUtils::Md5Asyn({}, nullptr);
    CryptUtils::Md5Asyn({}, [](const std::string&) { throw Failure("Clumsy handler"); });
    EXPECT_TRUE(digests.empty());
    // Nothing has been delivered yet, so the pending answers have to outlive the scene.
    World::DestroyScene();
    RunUntilDigestsAreDone();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Clumsy")));
    EXPECT_EQ(digests.size(), 3u);
    for (const auto& [size, digest] : digests)
        EXPECT_EQ(digest, CryptUtils::Md5(Bytes(size, 1)));
}

TEST_F(CryptUtilsTest, QuittingWhileADigestRunsIsSafeAndAnswersNothing) {
    bool hasQuit = false;
    // An answer before the end is fine. The flag is set before the engine is replaced, so an
    // answer during the shutdown counts as a failure too.
    const auto onFinished = [&](const std::string&) { EXPECT_FALSE(hasQuit); };
    CryptUtils::Md5Asyn(Bytes(64'000'000), onFinished);
    RunFrames();
    CryptUtils::Md5Asyn(Bytes(1), onFinished);
    hasQuit = true;
    // Destroys the running engine while digests may still be at work, and starts a new one in its
    // place.
    mEngine.emplace();
    RunFrames();
    EXPECT_FALSE(World::FindActive("__MD5Thread__"));
}

} // namespace
