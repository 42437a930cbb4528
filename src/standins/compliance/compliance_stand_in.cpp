#include "standins/compliance/compliance_stand_in.h"

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

#include "engine/crypto.h"
#include "fmt/format.h"
#include "nlohmann/json.hpp"
#include "standins/loopback_server.h"

namespace standins {

namespace {

using nlohmann::json;

constexpr int kKeyBits = 2048;
constexpr int kCodeOk = 200;
constexpr int kCodeBadData = 400;
/// Two-digit years up to this one are of this century.
constexpr int kTwoDigitYearMax = 29;

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/// The birthday of an 18- or 15-character number as "yyyyMMdd", or "" when it has none.
std::string BirthdayOf(const std::string& number) {
    if (number.size() == 18) {
        const std::string date = number.substr(6, 8);
        return AllDigits(date) ? date : std::string();
    }
    if (number.size() == 15) {
        const std::string date = number.substr(6, 6);
        if (!AllDigits(date)) return {};
        return (std::stoi(date.substr(0, 2)) <= kTwoDigitYearMax ? "20" : "19") + date;
    }
    return {};
}

std::string Reply(int code) { return json{{"code", code}}.dump(); }

}  // namespace

struct ComplianceStandIn::Keys {
    EVP_PKEY* pair = nullptr;
    std::string publicPem;
    ~Keys() { EVP_PKEY_free(pair); }

    void Make() {
        pair = EVP_RSA_gen(kKeyBits);
        if (!pair) throw std::runtime_error("cannot make a key pair");
        BIO* out = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(out, pair);
        char* text = nullptr;
        const long size = BIO_get_mem_data(out, &text);
        publicPem.assign(text, static_cast<std::size_t>(size));
        BIO_free(out);
    }

    std::string Decrypt(const engine::Bytes& cipher) const {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(pair, nullptr);
        if (!context) throw std::runtime_error("no context");
        std::string plain;
        std::size_t size = 0;
        bool ok = EVP_PKEY_decrypt_init(context) == 1 &&
                  EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
                  EVP_PKEY_decrypt(context, nullptr, &size, cipher.data(), cipher.size()) == 1;
        if (ok) {
            plain.resize(size);
            ok = EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(plain.data()), &size, cipher.data(),
                                  cipher.size()) == 1;
            plain.resize(ok ? size : 0);
        }
        EVP_PKEY_CTX_free(context);
        if (!ok || plain.empty()) throw std::runtime_error("the key does not open");
        return plain;
    }
};

ComplianceStandIn::ComplianceStandIn(std::function<std::int64_t()> now)
    : m_keys(std::make_unique<Keys>()), m_now(now ? std::move(now) : SystemNow) {
    m_server = std::make_unique<httplib::Server>();
    m_server->Post("/queryPublicKey", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(json{{"pub-key", PublicKeyPem()}}.dump(), "application/json");
    });
    m_server->Post("/queryIdentityAuth", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(AnswerIdentity(request.body), "application/json");
    });
    m_server->Get("/querySvrTime", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(json{{"time", m_now()}}.dump(), "application/json");
    });
    m_server->Post("/queryHolidays", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = json::parse(request.body, nullptr, false);
        const bool readable = body.is_object() && body.contains("years") && body["years"].is_number_integer();
        const int year = readable ? body["years"].get<int>() : 0;
        if (year <= 0) {
            response.status = 400;
            return;
        }
        response.set_content(json{{"holidays", HolidaysOf(year)}, {"time", m_now()}}.dump(), "application/json");
    });
    LimitLoopbackServer(*m_server);
    const int port = m_server->bind_to_any_port("127.0.0.1");
    if (port <= 0) return;
    m_address = "http://127.0.0.1:" + std::to_string(port);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

const ComplianceStandIn::Keys& ComplianceStandIn::MadeKeys() const {
    std::call_once(m_keysMade, [this] { m_keys->Make(); });
    return *m_keys;
}

const std::string& ComplianceStandIn::PublicKeyPem() const { return MadeKeys().publicPem; }

ComplianceStandIn::~ComplianceStandIn() {
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string ComplianceStandIn::AnswerIdentity(const std::string& body) const {
    try {
        const json request = json::parse(body);
        const auto field = [&](const char* name) -> engine::Bytes {
            const auto decoded = engine::Base64Decode(request.at(name).get<std::string>());
            if (!decoded) throw std::invalid_argument("not Base64");
            return *decoded;
        };
        const std::string key = MadeKeys().Decrypt(field("encryptkey"));
        const auto aesKey = engine::Sha256(engine::AsBytes(key));
        const engine::Bytes zero(16, 0);
        const auto name = engine::Aes256CbcDecrypt(aesKey, zero, field("name"));
        const auto number = engine::Aes256CbcDecrypt(aesKey, zero, field("idCardNo"));
        const std::string birthday = BirthdayOf(std::string(number.begin(), number.end()));
        if (name.empty() || birthday.empty()) return Reply(kCodeBadData);
        return json{{"code", kCodeOk}, {"data", {{"birthday", birthday}, {"time", m_now()}}}}.dump();
    } catch (const std::exception&) {
        // Whatever cannot be opened or read is bad data; nothing of it is kept or written anywhere.
        return Reply(kCodeBadData);
    }
}

std::string ComplianceStandIn::HolidaysOf(int year) {
    // The fixed-date public holidays; the movable lunar ones are not known to this stand-in.
    const char* const days[] = {"01-01", "05-01", "05-02", "05-03", "10-01", "10-02",
                                "10-03", "10-04", "10-05", "10-06", "10-07"};
    std::string list;
    for (const char* day : days) {
        if (!list.empty()) list += ',';
        list += fmt::format("{:04}-{}", year, day);
    }
    return list;
}

}  // namespace standins
