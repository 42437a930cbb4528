/*
 * Checks the engine's hashing, Base64, AES, RSA and zlib wrappers against known vectors, round
 * trips and input they must refuse. Small helpers turn hex and text into bytes and back, so
 * expected values stay readable. For RSA the keys are made, encoded and used for decryption
 * through OpenSSL directly, which gives a check independent of the engine's own code. Base64Decode
 * reports bad input through an empty result, while the ciphers throw CryptoError and Inflate
 * throws CompressError.
 */
#include "engine/crypto.h"

#include <gtest/gtest.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "engine/compress.h"

namespace {

using engine::AsBytes;
using engine::Bytes;

// Reads two digits a byte, so "789c" gives 0x78 and 0x9c. An odd last digit is dropped, and
// std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string ToHex(const Bytes& bytes) {
    std::string hex;
    // The width of two keeps leading zeros: byte 7 becomes "07", without which digests would come
    // out short.
    for (const auto byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

TEST(Crypto, Sha256MatchesKnownDigests) {
    EXPECT_EQ(engine::Sha256Hex(AsBytes("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message is 56 bytes long. SHA-256 needs at least 9 more for its padding, which makes 65
    // and forces a second 64-byte block.
    EXPECT_EQ(engine::Sha256Hex(AsBytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(ToHex(engine::Sha256(AsBytes("abc"))), engine::Sha256Hex(AsBytes("abc")));
}

TEST(Crypto, Base64EncodesAndDecodesTheStandardVectors) {
    // The lengths run through every remainder of three, giving two, one or no padding signs. The
    // last case is chosen for its 6-bit groups 62, 63, 62, 63, which yield both special characters
    // of the alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(engine::Base64Encode(AsBytes(plain)), text);
        const auto decoded = engine::Base64Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    // Every byte value once, zero included, to show that decoding is not bound to text. As 256 is
    // 85 times 3 plus 1, the encoding also ends in two padding signs.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(all)), all);
}

TEST(Crypto, Base64RejectsGarbage) {
    // Covers missing, surplus and lone padding, data after padding, white space, the URL
    // alphabet's "-" and "_", and a character outside ASCII.
    for (const char* text :
         {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zm-_", "Zm9v=", "é="}) {
        EXPECT_FALSE(engine::Base64Decode(text)) << text;
    }
}

TEST(Crypto, AesMatchesTheKnownVectorAndRoundTrips) {
    // The CBC-AES256 vector of NIST SP 800-38A; PKCS#7 then adds one whole block of padding.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = engine::Aes256CbcEncrypt(key, iv, plain);
    // The plain text is 64 bytes, already whole blocks, so padding adds 16 and makes 80.
    ASSERT_EQ(cipher.size(), 80u);
    // Only the first 64 bytes are compared, because the published vector has no padding block; the
    // decryption below covers the rest.
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 64)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(engine::Aes256CbcDecrypt(key, iv, cipher), plain);

    // The compliance envelope's form: the key is the digest of a short text, the vector all zeros.
    const Bytes textKey = engine::Sha256(AsBytes("k3Y!~"));
    const Bytes zeros(16, 0);
    for (const std::string& text : {std::string(), std::string("张三"), std::string(16, 'a'), std::string(33, 'b')}) {
        const Bytes sealed = engine::Aes256CbcEncrypt(textKey, zeros, AsBytes(text));
        // Padding always adds 1 to 16 bytes. The texts of 0, 6, 16 and 33 bytes therefore become
        // 16, 16, 32 and 48.
        EXPECT_EQ(sealed.size(), (text.size() / 16 + 1) * 16);
        const Bytes opened = engine::Aes256CbcDecrypt(textKey, zeros, sealed);
        EXPECT_EQ(std::string(opened.begin(), opened.end()), text);
    }
}

TEST(Crypto, AesRefusesBadKeysAndTexts) {
    const Bytes key(32, 7), iv(16, 0);
    // Sixteen bytes would be a proper key for AES-128, but this function takes 32 only.
    EXPECT_THROW(engine::Aes256CbcEncrypt(Bytes(16, 7), iv, AsBytes("x")), engine::CryptoError);
    EXPECT_THROW(engine::Aes256CbcEncrypt(key, Bytes(8, 0), AsBytes("x")), engine::CryptoError);
    const Bytes sealed = engine::Aes256CbcEncrypt(key, iv, AsBytes("a secret of some length"));
    // The key has the right size but the wrong value, so only the padding check after decryption
    // can notice. Key, vector and text are fixed, which keeps the outcome the same on every run;
    // with other values the padding could come out valid by chance.
    EXPECT_THROW(engine::Aes256CbcDecrypt(Bytes(32, 8), iv, sealed), engine::CryptoError);
    // The 23-byte text seals to 32 bytes; cut to 29 it is no longer a multiple of the block size.
    EXPECT_THROW(engine::Aes256CbcDecrypt(key, iv, Bytes(sealed.begin(), sealed.end() - 3)), engine::CryptoError);
}

// Lets unique_ptr release an OpenSSL key on every way out of a test, including the early return of
// a failed ASSERT.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// Writes out the public half only. The structure picks the layout: SubjectPublicKeyInfo is the
// general one, and "type-specific" gives PKCS#1 for an RSA key. As data starts null, the encoder
// allocates the buffer, which must be copied into the string before OPENSSL_free.
std::string Encode(EVP_PKEY* key, const char* format, const char* structure) {
    OSSL_ENCODER_CTX* encoder = OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, format, structure, nullptr);
    unsigned char* data = nullptr;
    std::size_t size = 0;
    EXPECT_EQ(OSSL_ENCODER_to_data(encoder, &data, &size), 1);
    OSSL_ENCODER_CTX_free(encoder);
    std::string text(reinterpret_cast<char*>(data), size);
    OPENSSL_free(data);
    return text;
}

// Undoes RsaEncryptPkcs1 with the private key. The buffer starts at the key's full size, size goes
// in as its capacity and comes back as the message length. A failed decryption gives empty bytes,
// which no caller's message equals.
Bytes Decrypt(EVP_PKEY* key, const Bytes& cipher) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
    EXPECT_EQ(EVP_PKEY_decrypt_init(context), 1);
    EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING), 1);
    Bytes plain(EVP_PKEY_get_size(key));
    std::size_t size = plain.size();
    const int result = EVP_PKEY_decrypt(context, plain.data(), &size, cipher.data(), cipher.size());
    EVP_PKEY_CTX_free(context);
    if (result != 1) return {};
    plain.resize(size);
    return plain;
}

TEST(Crypto, RsaEncryptsToAPublicKeyInEachEncoding) {
    const Key pair(EVP_RSA_gen(2048));
    ASSERT_TRUE(pair);
    const std::string spkiPem = Encode(pair.get(), "PEM", "SubjectPublicKeyInfo");
    const std::string pkcs1Pem = Encode(pair.get(), "PEM", "type-specific");
    const std::string der = Encode(pair.get(), "DER", "SubjectPublicKeyInfo");
    ASSERT_NE(spkiPem.find("BEGIN PUBLIC KEY"), std::string::npos);
    ASSERT_NE(pkcs1Pem.find("BEGIN RSA PUBLIC KEY"), std::string::npos);
    std::string wrapped = engine::Base64Encode(AsBytes(der));
    // Breaks the text into lines of 64. The step is 65 because each inserted newline shifts what
    // follows: the breaks land at 64, 129, 194 and so on. Base64Decode refuses newlines, yet a key
    // wrapped like this must be accepted.
    for (std::size_t at = 64; at < wrapped.size(); at += 65) wrapped.insert(at, "\n");

    const std::string message = "k3Y!~";
    for (const std::string& key : {spkiPem, pkcs1Pem, engine::Base64Encode(AsBytes(der)), wrapped}) {
        const Bytes cipher = engine::RsaEncryptPkcs1(key, AsBytes(message));
        // The cipher text is as long as the modulus, 2048 bits or 256 bytes, however short the
        // message.
        EXPECT_EQ(cipher.size(), 256u);
        EXPECT_EQ(Decrypt(pair.get(), cipher), Bytes(message.begin(), message.end()));
    }
    // The padding is random, so the same message never gives the same text twice.
    EXPECT_NE(engine::RsaEncryptPkcs1(spkiPem, AsBytes(message)), engine::RsaEncryptPkcs1(spkiPem, AsBytes(message)));
    // PKCS#1 v1.5 padding takes at least 11 bytes, so 256 minus 11 leaves 245 as the longest
    // message.
    EXPECT_NO_THROW(engine::RsaEncryptPkcs1(spkiPem, Bytes(245, 1)));
    EXPECT_THROW(engine::RsaEncryptPkcs1(spkiPem, Bytes(246, 1)), engine::CryptoError);
}

TEST(Crypto, RsaRefusesWhatIsNoRsaPublicKey) {
    // A well-formed public key in the right container but of another kind, so parsing alone does
    // not settle the matter.
    const Key ec(EVP_EC_gen("P-256"));
    const std::string ecPem = Encode(ec.get(), "PEM", "SubjectPublicKeyInfo");
    // The temporary Key lives until the end of this statement, long enough for Encode to use its
    // pointer.
    const std::string spkiPem = Encode(Key(EVP_RSA_gen(1024)).get(), "PEM", "SubjectPublicKeyInfo");
    std::string damaged = spkiPem;
    // Index 40 lies past the 27 characters of the BEGIN line and its newline, inside the key data.
    // Choosing between two letters guarantees a real change.
    damaged[40] = damaged[40] == 'A' ? 'B' : 'A';
    for (const std::string& key : {std::string(), std::string("null"), ecPem, damaged, spkiPem.substr(0, 60),
                                   engine::Base64Encode(AsBytes("not a key at all"))}) {
        EXPECT_THROW(engine::RsaEncryptPkcs1(key, AsBytes("x")), engine::CryptoError) << key;
    }
}

/// Room for every stream of these tests.
constexpr std::size_t kRoom = 8'000'000;

TEST(Compress, InflatesWhatDeflateMadeAndAKnownStream) {
    // zlib.compress(b"hello, hello, hello") as Python makes it.
    EXPECT_EQ(engine::Inflate(FromHex("789ccb48cdc9c9d751c840a200442806d5"), kRoom), Of("hello, hello, hello"));
    Bytes large(3'000'000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>((i * i) >> 7);
    // What follows the end of the stream is not part of it.
    Bytes padded = engine::Deflate(Of("tail"));
    // Bytes after the stream's end must be ignored rather than reported as damage.
    padded.insert(padded.end(), {0, 0, 'x'});
    EXPECT_EQ(engine::Inflate(padded, kRoom), Of("tail"));
    for (const Bytes& data : {Bytes{}, Bytes{42}, Bytes(100000, 0), large}) {
        // Level 0 stores the data uncompressed and level 9 compresses hardest, so both kinds of
        // block are read back.
        for (const int level : {0, 9}) EXPECT_EQ(engine::Inflate(engine::Deflate(data, level), kRoom), data);
    }
}

TEST(Compress, RefusesEmptyDamagedAndTruncatedStreams) {
    const Bytes stream = engine::Deflate(Of("a table of goods, prices and towns"));
    Bytes flipped = stream;
    flipped[stream.size() / 2] ^= 0x55;
    Bytes badTrailer = stream;
    // The last byte belongs to the Adler-32 checksum. The data itself still inflates, so only
    // comparing the checksum reveals the change.
    badTrailer.back() ^= 1;
    // Without the two-byte zlib header this is a bare deflate stream, which must be refused just
    // like the gzip container below.
    const Bytes rawDeflate(stream.begin() + 2, stream.end());
    const Bytes gzip = FromHex("1f8b0800000000000203cb48cdc9c9070086a6103605000000");
    for (const Bytes& bad : {Bytes{}, Bytes(stream.begin(), stream.end() - 5),
                             Bytes(stream.begin(), stream.begin() + 2), flipped, badTrailer, rawDeflate, gzip}) {
        EXPECT_THROW(engine::Inflate(bad, kRoom), engine::CompressError);
    }
    try {
        // If nothing were thrown this block would pass silently; the loop above already demands
        // the exception for the same bytes, and here only its wording is checked.
        engine::Inflate(Bytes(stream.begin(), stream.end() - 5), kRoom);
    } catch (const engine::CompressError& error) {
        EXPECT_NE(std::string(error.what()).find("truncated"), std::string::npos) << error.what();
    }
}

TEST(Compress, StopsAtTheLimitRatherThanInflatingABomb) {
    // 64 MB of zeros deflate to 64 KB: a small file that would inflate to far more than any reader needs.
    const Bytes zeros(64 * 1024 * 1024, 0);
    const Bytes bomb = engine::Deflate(zeros);
    // The clock starts after Deflate, so only the refusal is timed.
    const auto started = std::chrono::steady_clock::now();
    try {
        engine::Inflate(bomb, 1024 * 1024);
        ADD_FAILURE() << "a stream past the limit was inflated";
    } catch (const engine::CompressError& error) {
        EXPECT_NE(std::string(error.what()).find("more than 1048576 bytes"), std::string::npos) << error.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // A stream exactly at the limit is whole; one byte more is refused.
    EXPECT_EQ(engine::Inflate(engine::Deflate(Bytes(5000, 7)), 5000), Bytes(5000, 7));
    EXPECT_THROW(engine::Inflate(engine::Deflate(Bytes(5001, 7)), 5000), engine::CompressError);
}

}  // namespace
