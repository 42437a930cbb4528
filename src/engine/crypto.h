// The ciphers and digests that the compliance check and the save texts need: SHA-256, Base64, AES-256
// in CBC mode, and RSA encryption to a public key.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// What a cipher throws for a key it cannot use or a text it cannot decrypt.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The 32-byte digest, and the same as 64 lower-case hex digits.
Bytes Sha256(std::span<const std::uint8_t> data);
std::string Sha256Hex(std::span<const std::uint8_t> data);

/// Standard Base64: A-Z a-z 0-9 + /, padded with "=", no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> data);
/// Nothing for a text that is not such Base64: a character outside the alphabet (spaces and line
/// breaks included), a length that is no multiple of 4, or padding anywhere but at the end.
std::optional<Bytes> Base64Decode(std::string_view text);

/// AES-256 in CBC mode with PKCS#7 padding. The key is 32 bytes and the vector 16; anything else throws.
Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> plain);
/// Throws for a wrong key or a damaged text, which both show as bad padding.
Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> cipher);

/// Encrypts one block to an RSA public key with PKCS#1 v1.5 padding. The key is PEM text ("PUBLIC KEY"
/// or "RSA PUBLIC KEY") or the Base64 of its DER form. Throws for a key that is not an RSA public key
/// and for a message too long for the key.
Bytes RsaEncryptPkcs1(std::string_view publicKey, std::span<const std::uint8_t> plain);

}  // namespace engine
