// The envelope that carries the player's name and identity number to the compliance service: both are
// encrypted under AES with a fresh random key text, and that key text travels encrypted with the
// service's RSA public key. The ciphers, key size and vector are what the service speaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto.h"

namespace services::Vantrel {

namespace AES {
/// AES-256-CBC with PKCS#7 padding and a zero vector; the key is the SHA-256 of the key text's UTF-8
/// bytes. The cipher bytes as Base64.
std::string AESEncrypt(std::string_view text, std::string_view key);
engine::Bytes AESEncrypt(std::span<const std::uint8_t> bytes, std::string_view key);
/// The 32-byte SHA-256 digest of the text's UTF-8 bytes.
engine::Bytes SHAPython256(std::string_view text);
}  // namespace AES

/// The service's public key, as its last public-key reply gave it (PEM text); empty while none is held.
/// It belongs to the runtime: a restart asks for it again.
struct RSAPEM {
    static std::string& pubkeyPemString();
    /// Base64 of the RSA encryption (PKCS#1 v1.5, one block) of the text's UTF-8 bytes. Throws
    /// engine::CryptoError for a key that is no RSA public key and for a failed encryption.
    static std::string Encrypt(std::string_view text);
};

namespace RandomKey {
/// `length` characters drawn uniformly from `custom` followed by the alphabets asked for: digits, lower
/// case, upper case and the 32 printable ASCII punctuation characters. Drawn from the system's
/// cryptographic source.
std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, std::string_view custom);
}  // namespace RandomKey

/// The identity request's body.
struct AntiData {
    std::string idCardNo;
    std::string name;
    std::string encryptkey;
    std::string uid;

    /// The members in the order idCardNo, name, encryptkey, uid.
    std::string ToJson() const;
};

/// The five characters of every envelope's key text.
inline constexpr int kEnvelopeKeyLength = 5;

/// Builds the envelope of a name and number with the held public key; nothing when that fails (the
/// failure is logged, never the name, the number or the key text).
std::optional<AntiData> PackagData(std::string_view name, std::string_view idCard, const std::string& uid);

}  // namespace services::Vantrel
