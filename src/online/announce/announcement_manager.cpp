/*
 * Downloads the notice file and the version file and shows the last notice in a panel. Building
 * the panel starts GetNoticeJsonMsg, which waits for the reply, parses it and copies the texts
 * into the content shared by the process; FillTexts then puts them on the labels.
 * RequestVersionOnce fetches the server's version separately, and CheckVersion compares a local
 * version with it. The version, the auto-show flag and the texts live in ProcessState, so they
 * outlast a panel. SetAnnouncementType has to come before ShowAnnouncement, which picks the texts
 * by the type.
 */
#include "online/announce/announcement_manager.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/boot.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "online/common/context.h"
#include "online/links/links.h"

namespace online {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kByteOrderMark = 3;
constexpr double kTimeoutSeconds = 10;
constexpr const char* kNoticePath = "/notice.json";
constexpr const char* kVersionPath = "/version.json";

// One instance per runtime, reached through Process(). The "0.0.0" start value parses as a
// version, so CheckVersion works before any reply has come and finds no ordinary version older
// than it.
struct ProcessState {
    std::string netVersion = "0.0.0";
    bool autoShow = false;
    bool versionAsked = false;
    AnnoucementContent content;
    std::shared_ptr<engine::HttpRequest> versionRequest;
};

ProcessState& Process() { return engine::Runtime::Current().Single<ProcessState>(); }

// A missing key and a value that is not a string both read as "", so one bad field does not cost
// the rest of the entry.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Numbers rather than text make the order right: "1.9.0" gives {1, 9, 0} and "1.10.0" gives {1,
// 10, 0}, so the first is older, while a text comparison would say the opposite. Parts after the
// third are not read.
std::array<long long, 3> VersionNumbers(const std::string& text) {
    const auto parts = engine::Split(text, ".");
    if (parts.size() < 3) throw std::invalid_argument("not a version: " + text);
    std::array<long long, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const auto number = engine::ParseLong(parts[i]);
        if (!number) throw std::invalid_argument("not a version: " + text);
        numbers[i] = *number;
    }
    return numbers;
}

// Owner for the version routine, held by the runtime so that the download does not depend on a
// panel being open.
class ProcessObject final : public engine::Object {};

}  // namespace

const char* AppVersion() { return LL_APP_VERSION; }

AnnoucementContent& AnnoucementContent::Instance() { return Process().content; }

std::optional<AnnouncementJsonClass> ReadNoticeFile(const std::string& bytes) {
    if (bytes.size() < kByteOrderMark) return std::nullopt;
    // With exceptions off, malformed JSON comes back as a discarded value, which fails the
    // is_object test below. Input of exactly three bytes leaves an empty text and ends the same
    // way.
    const auto document = Json::parse(bytes.substr(kByteOrderMark), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto notices = document.find("notice");
    if (notices == document.end() || !notices->is_array()) return std::nullopt;
    AnnouncementJsonClass read;
    for (const auto& entry : *notices) {
        if (!entry.is_object()) continue;
        read.notice.push_back({Text(entry, "title"), Text(entry, "content"), Text(entry, "titleUpdate"),
                               Text(entry, "updateContent"), Text(entry, "date")});
    }
    // Unlike "notice", "activity" is optional: without it the result is still valid and its list
    // stays empty.
    if (const auto activity = document.find("activity"); activity != document.end() && activity->is_array())
        for (const auto& entry : *activity)
            if (entry.is_object())
                read.activity.push_back({Text(entry, "title"), Text(entry, "content"), Text(entry, "date")});
    return read;
}

std::optional<std::string> ReadVersionFile(const std::string& body) {
    const auto document = Json::parse(body, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto version = document.find("version");
    if (version == document.end() || !version->is_string()) return std::nullopt;
    return version->get<std::string>();
}

// A configured address is used whole, without the path; the path is joined only to the host.
// Callers take "" to mean that there is nothing to download.
std::string AnnouncementUrl(const std::string& configured, const std::string& host, const char* path) {
    if (!configured.empty()) return configured;
    if (host.empty()) return {};
    return "http://" + host + path;
}

std::string& AnnouncementManager::Net_version() { return Process().netVersion; }
bool& AnnouncementManager::tag_autoShow() { return Process().autoShow; }

bool AnnouncementManager::OlderThan(const std::string& localVersion, const std::string& netVersion) {
    // std::array compares from the first element on, so major decides before minor and minor
    // before patch. Equal versions are not older.
    return VersionNumbers(localVersion) < VersionNumbers(netVersion);
}

// Net_version() holds the file's text unchecked, so a malformed server version throws here, at the
// comparison, and not when it is downloaded.
bool AnnouncementManager::CheckVersion(const std::string& localVersion) {
    return OlderThan(localVersion, Net_version());
}

void AnnouncementManager::RequestVersionOnce() {
    auto& process = Process();
    if (process.versionAsked) return;
    // Set before the address and the HTTP port are checked, so a call that finds either missing
    // also uses up the one attempt of the process.
    process.versionAsked = true;
    const std::string url =
        AnnouncementUrl(links::ChannelConfig("version_url"), core::CurrentSettings().announcementHost, kVersionPath);
    auto& runtime = engine::Runtime::Current();
    if (url.empty() || !runtime.GetPorts().http) return;
    process.versionRequest = runtime.GetPorts().http->Get(url, kTimeoutSeconds);
    auto& owner = runtime.Single<ProcessObject>();
    // The lambda captures nothing and takes the request as a parameter. Parameters are copied into
    // the coroutine's frame, whereas captures would live in the temporary lambda, which is gone
    // once this statement ends and the routine is still waiting.
    runtime.Routines().Start(
        owner,
        [](std::shared_ptr<engine::HttpRequest> request) -> engine::Routine {
            engine::Until answered{[request] { return request->Done(); }};
            co_await answered;
            // A failed reply leaves the earlier version text in place, as does a file without a
            // "version" string.
            if (!request->Reply().ok || request->Reply().status != 200) co_return;
            if (const auto version = ReadVersionFile(request->Reply().body))
                AnnouncementManager::Net_version() = *version;
        }(process.versionRequest),
        "version file");
}

AnnouncementManager::AnnouncementManager(engine::Node* parent) : engine::Panel(parent, "AnnouncementManager") {
    panel.SetLayer(engine::layer::kPopup + 30);
    panel.SetModal(true);
    sheet.startFitHeight = kSheetFloor;
    sheet.minHeight = kSheetMargin;
    // Needs the floor and the margin set just above, since it gives the sheet its height for an
    // empty text before any notice has arrived.
    sheet.Set("height", sheet.FitHeight(0));
    Caption(update_Btn, "tx_ui_announcementUpdate");
    Caption(btnClose, "tx_ui_close");
    update_Btn.onClick.Add([this] { OnClickUpdate(); });
    btnClose.onClick.Add([this] { CloseAnnouncement(); });
    engine::Runtime::Current().Routines().Start(*this, GetNoticeJsonMsg(), "notice file");
}

engine::Routine AnnouncementManager::GetNoticeJsonMsg() {
    af = {};
    txNoticeTitle.SetText("");
    txNoticeContent.SetText("");
    txNoteceDate.SetText("");
    const std::string url =
        AnnouncementUrl(links::ChannelConfig("notice_url"), core::CurrentSettings().announcementHost, kNoticePath);
    if (url.empty() || !engine::Runtime::Current().GetPorts().http) co_return;
    m_request = engine::Runtime::Current().GetPorts().http->Get(url, kTimeoutSeconds);
    // The predicate holds its own share of the request, so the request lives as long as the wait
    // does.
    engine::Until answered{[request = m_request] { return request->Done(); }};
    co_await answered;
    const auto& reply = m_request->Reply();
    if (!reply.ok || reply.status != 200) co_return;
    auto read = ReadNoticeFile(reply.body);
    if (!read) co_return;
    af = std::move(*read);
    auto& content = AnnoucementContent::Instance();
    // Each pass overwrites the one before, so the last notice of the file remains: with three
    // entries, the third is shown. An empty list leaves the process's earlier texts untouched.
    for (const auto& notice : af.notice) {
        content.strNoticetitle = notice.title;
        content.strNoticeContent = notice.content;
        content.strNoticetitleUpdate = notice.titleUpdate;
        content.strNoticeUpdateContent = notice.updateContent;
        content.strNoticeDate = notice.date;
    }
    if (!af.notice.empty()) FillTexts();
}

// The form follows the type at the moment the panel shows, which the check may set after the download.
void AnnouncementManager::FillTexts() {
    // Reads the process-wide texts, not af, so a panel whose own download failed can still show a
    // notice read earlier. It runs after the download and again at each showing, in whichever
    // order the two happen.
    const auto& content = AnnoucementContent::Instance();
    const bool update = type == 1;
    const std::string& title = update ? content.strNoticetitleUpdate : content.strNoticetitle;
    const std::string& body = update ? content.strNoticeUpdateContent : content.strNoticeContent;
    // With no notice read (no network, or none published) the panel says so rather than open blank.
    const bool none = title.empty() && body.empty();
    txNoticeTitle.SetText(none ? Tx("tx_ui_announce") : title);
    txNoticeContent.SetText(none ? Tx("tx_code_noAnnouncement") : body);
    txNoteceDate.SetText(content.strNoticeDate);
    update_Btn.SetActive(update);
}

void AnnouncementManager::ShowAnnouncement() {
    // The flag must be set before this call to get the automatic sound. It stays set while the
    // panel is open and is cleared on closing, so that a later tap counts as the player's.
    Play(tag_autoShow() ? SoundType::PopTab : SoundType::Click);
    FillTexts();
    panel.SetActive(true);
}

void AnnouncementManager::CloseAnnouncement() {
    Play(SoundType::Close);
    panel.SetActive(false);
    tag_autoShow() = false;
}

void AnnouncementManager::OnClickUpdate() {
    const std::string url = links::ChannelConfig("update_url");
    // Handed to the browser as one address, never through a shell; an empty one opens nothing.
    auto& urls = engine::Runtime::Current().GetPorts().urls;
    if (url.empty() || !urls) return;
    urls->Open(url);
}

}  // namespace online
