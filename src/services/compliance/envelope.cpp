/*
 * Turns a name and an identity number into the encrypted fields of one request. PackagData draws a
 * key text, encrypts both fields under it and then wraps that key text with the public key held in
 * the runtime. The public key must therefore be stored before an envelope is built. Failures in
 * any step rise as exceptions to PackagData, which logs them and returns nothing, so no
 * half-filled envelope gets out.
 */
#include "services/compliance/envelope.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "engine/log.h"
#include "engine/runtime.h"
#include "nlohmann/json.hpp"

namespace services::Vantrel {

namespace {

constexpr std::array<std::uint8_t, 16> kZeroVector{};
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string Punctuation() {
    std::string all;
    for (char c = '!'; c <= '~'; ++c)
        if (!std::isalnum(static_cast<unsigned char>(c))) all += c;
    return all;
}

/// A whole number below `bound`, uniformly, from the cryptographic source.
std::uint32_t UniformBelow(std::uint32_t bound) {
    // The largest multiple of bound that fits; values from there up are redrawn, since a plain
    // remainder would favour small results. For 94 the limit is 4294967254, so the top 42 values
    // are refused. The bound must not be 0.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
        std::uint32_t value = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
            throw engine::CryptoError("the system's random source failed");
        if (value < limit) return value % bound;
    }
}

}  // namespace

namespace AES {

engine::Bytes SHAPython256(std::string_view text) { return engine::Sha256(engine::AsBytes(text)); }

engine::Bytes AESEncrypt(std::span<const std::uint8_t> bytes, std::string_view key) {
    // Hashing the key text gives the 32 bytes AES-256 needs, whatever the text's length.
    return engine::Aes256CbcEncrypt(SHAPython256(key), kZeroVector, bytes);
}

std::string AESEncrypt(std::string_view text, std::string_view key) {
    return engine::Base64Encode(AESEncrypt(engine::AsBytes(text), key));
}

}  // namespace AES

std::string& RSAPEM::pubkeyPemString() {
    struct Held {
        std::string pem;
    };
    // Held is local to this function, so this reference is the one way to read or replace the key.
    return engine::Runtime::Current().Single<Held>().pem;
}

std::string RSAPEM::Encrypt(std::string_view text) {
    try {
        return engine::Base64Encode(engine::RsaEncryptPkcs1(pubkeyPemString(), engine::AsBytes(text)));
    } catch (const engine::CryptoError&) {
        engine::Log().error("加密失败");
        // Rethrown so that PackagData gives up the envelope instead of sending it without a key.
        throw;
    }
}

namespace RandomKey {

std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, std::string_view custom) {
    // Duplicates are kept: a character of custom that is also in a chosen set has two places and
    // is drawn twice as often.
    std::string alphabet(custom);
    if (useNum) alphabet += kDigits;
    if (useLow) alphabet += kLower;
    if (useUpp) alphabet += kUpper;
    if (useSpe) alphabet += Punctuation();
    // Checked before drawing, because UniformBelow would divide by zero. A length of 0 or less
    // gives an empty text.
    if (alphabet.empty()) throw std::invalid_argument("a random text needs an alphabet");
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[UniformBelow(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

}  // namespace RandomKey

std::string AntiData::ToJson() const {
    // The ordered variant keeps the insertion order; the plain json type would sort the members by
    // name.
    nlohmann::ordered_json body;
    body["idCardNo"] = idCardNo;
    body["name"] = name;
    body["encryptkey"] = encryptkey;
    body["uid"] = uid;
    return body.dump();
}

std::optional<AntiData> PackagData(std::string_view name, std::string_view idCard, const std::string& uid) {
    try {
        const std::string key = RandomKey::GetRandomString(kEnvelopeKeyLength, true, true, true, true, "");
        AntiData data;
        data.name = AES::AESEncrypt(name, key);
        data.idCardNo = AES::AESEncrypt(idCard, key);
        data.encryptkey = RSAPEM::Encrypt(key);
        data.uid = uid;
        return data;
    } catch (const std::exception& error) {
        engine::Log().error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace services::Vantrel
