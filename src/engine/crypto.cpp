/*
 * Wraps OpenSSL's digest, AES and RSA calls in functions that take byte spans and return byte
 * vectors, and does Base64 by hand. Both AES directions run through RunCipher, which differs only
 * by a flag. RSA encryption first turns the key text into an OpenSSL key through ReadPublicKey,
 * which uses the Base64 decoder for keys that are not PEM. OpenSSL failures are thrown as
 * CryptoError with text taken from its error queue, while malformed Base64 is an empty optional.
 * No state is kept here between calls.
 */
#include "engine/crypto.h"

#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <array>
#include <memory>

namespace engine {
namespace {

/// The text of OpenSSL's last error, which it keeps per thread; the queue is emptied.
std::string OpenSslError(const std::string& what) {
    std::string text = what;
    // ERR_get_error takes the oldest entry of the queue, so the text names the first failure
    // recorded. Clearing the rest keeps them out of the next message.
    if (const unsigned long code = ERR_get_error(); code != 0) {
        std::array<char, 256> buffer{};
        ERR_error_string_n(code, buffer.data(), buffer.size());
        text += ": ";
        text += buffer.data();
    }
    ERR_clear_error();
    return text;
}

// The deleters let unique_ptr own OpenSSL's objects, so each throw below still frees them.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct KeyContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
struct DecoderFree {
    void operator()(OSSL_DECODER_CTX* context) const { OSSL_DECODER_CTX_free(context); }
};

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: 'A' gives 0, 'a' 26, '0' 52. The padding sign '=' gives -1 like any
// foreign character, so the decoder must deal with valid padding before it asks here.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

Bytes RunCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                std::span<const std::uint8_t> input) {
    // OpenSSL receives the key and vector as bare pointers and reads 32 and 16 bytes whatever
    // their real length, so the sizes are checked first.
    if (key.size() != 32) throw CryptoError("an AES-256 key is 32 bytes, not " + std::to_string(key.size()));
    if (iv.size() != 16) throw CryptoError("an AES vector is 16 bytes, not " + std::to_string(iv.size()));
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError(OpenSslError("cannot start AES"));
    }
    // The extra block is room for padding, which encryption adds even to input that is a multiple
    // of 16. Encrypting 20 bytes writes 16 in the update and 16 in the final call, 32 in all;
    // decrypting those writes 16 and then 4. The final call therefore continues at `written`, and
    // the buffer is cut to the sum.
    Bytes output(input.size() + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(
            OpenSslError(encrypt ? "AES encryption failed" : "AES decryption failed (wrong key or damaged text)"));
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

/// Reads a public key of any of the usual encodings; null when it reads as none.
std::unique_ptr<EVP_PKEY, KeyFree> ReadPublicKey(std::string_view text) {
    Bytes encoded;
    const char* format;
    if (text.find("-----BEGIN") != std::string_view::npos) {
        encoded.assign(text.begin(), text.end());
        format = "PEM";
    } else {
        // Bare Base64 of the DER form; keys are often sent wrapped into lines.
        std::string compact;
        for (const char c : text) {
            if (c != '\n' && c != '\r' && c != ' ' && c != '\t') compact += c;
        }
        auto der = Base64Decode(compact);
        // An empty text is valid Base64 for no bytes, so it has to be turned away separately.
        if (!der || der->empty()) return nullptr;
        encoded = std::move(*der);
        format = "DER";
    }
    // The decoder holds the address of `key` and fills it during OSSL_DECODER_from_data, so `key`
    // must outlive that call and is owned by hand until it succeeds. The null structure name
    // accepts both the general public key layout and the RSA-only one.
    EVP_PKEY* key = nullptr;
    std::unique_ptr<OSSL_DECODER_CTX, DecoderFree> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, format, nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    if (!decoder) return nullptr;
    const unsigned char* data = encoded.data();
    std::size_t size = encoded.size();
    if (OSSL_DECODER_from_data(decoder.get(), &data, &size) != 1) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return std::unique_ptr<EVP_PKEY, KeyFree>(key);
}

}  // namespace

Bytes Sha256(std::span<const std::uint8_t> data) {
    Bytes digest(32);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 || size != 32) {
        throw CryptoError(OpenSslError("SHA-256 failed"));
    }
    return digest;
}

std::string Sha256Hex(std::span<const std::uint8_t> data) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Sha256(data)) {
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit indexes from the top: "Man" gives 19, 22,
        // 5, 46, which is "TWFu".
        const unsigned group = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        for (const int shift : {18, 12, 6, 0}) text += kAlphabet[(group >> shift) & 63];
    }
    if (const std::size_t rest = data.size() - i; rest > 0) {
        // One or two bytes left over sit at the top of the group with zero bits below. "M" gives
        // indexes 19 and 16, so "TQ==", and "Ma" gives "TWE=".
        const unsigned group = data[i] << 16 | (rest == 2 ? data[i + 1] << 8 : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a multiple of 4 here, so a text that is not empty has a second-last character.
    // Only the last one or two signs count as padding; a '=' anywhere else reaches Sextet and
    // fails the decoding, as in "====", where the first two are refused.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        unsigned group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int value;
            // Padding adds zero bits so that the group still fills 24, and the matching bytes are
            // left out below. "TQ==" has padding 2 and yields the single byte 77, "M".
            if (lastGroup && j >= 4 - padding) {
                value = 0;
            } else if ((value = Sextet(c)) < 0) {
                return std::nullopt;
            }
            group = group << 6 | static_cast<unsigned>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (!lastGroup || padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (!lastGroup || padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> plain) {
    return RunCipher(true, key, iv, plain);
}

Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> cipher) {
    return RunCipher(false, key, iv, cipher);
}

Bytes RsaEncryptPkcs1(std::string_view publicKey, std::span<const std::uint8_t> plain) {
    const auto key = ReadPublicKey(publicKey);
    if (!key) throw CryptoError(OpenSslError("the key is not an RSA public key"));
    std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
        throw CryptoError(OpenSslError("cannot start RSA"));
    }
    // PKCS#1 v1.5 needs 11 bytes of padding; say so plainly rather than with OpenSSL's code.
    const auto limit = static_cast<std::size_t>(EVP_PKEY_get_size(key.get())) - 11;
    // A 2048-bit key has a size of 256 bytes, so it takes at most 245 bytes of message.
    if (plain.size() > limit) {
        throw CryptoError("a message of " + std::to_string(plain.size()) + " bytes is too long for this key (at most " +
                          std::to_string(limit) + ")");
    }
    // The first call has no output buffer and only reports the largest size needed. The second
    // reads `size` as the buffer's capacity and overwrites it with the length written, hence the
    // resize afterwards.
    std::size_t size = 0;
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, plain.data(), plain.size()) != 1) {
        throw CryptoError(OpenSslError("RSA encryption failed"));
    }
    Bytes cipher(size);
    if (EVP_PKEY_encrypt(context.get(), cipher.data(), &size, plain.data(), plain.size()) != 1) {
        throw CryptoError(OpenSslError("RSA encryption failed"));
    }
    cipher.resize(size);
    return cipher;
}

}  // namespace engine
