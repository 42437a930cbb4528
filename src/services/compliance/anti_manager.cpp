/*
 * Takes a player from the real-name form to a play decision through requests to the compliance
 * service, each answered by a callback here. Init chooses the way: a verified player enters and
 * the server time is fetched, any other sees the panel. An identity is sent only while a public
 * key is held; hasGetPubkey and the key text are set and dropped together. Both ways meet in
 * CheckCanPlayGame, which acts on the decision LocalUser takes for a given time.
 */
#include "services/compliance/anti_manager.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/settings.h"
#include "nlohmann/json.hpp"
#include "services/compliance/envelope.h"
#include "services/compliance/local_user.h"
#include "services/compliance/vantrel_manager.h"

namespace services::Vantrel {

namespace {

using nlohmann::json;

/// A member's value read through its text form: a string as it stands, anything else as JSON text.
std::string TextOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Takes a number bare or quoted: 200 and "200" both give 200. Text that is no whole number throws,
// so the callers keep this inside their try blocks.
std::int64_t WholeOf(const json& value) {
    const auto number = engine::ParseLong(TextOf(value));
    if (!number) throw std::invalid_argument("not a whole number");
    return *number;
}

int YearOf(LocalTime time) {
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)}.year());
}

}  // namespace

std::string AntiManager::Url(const char* format) const { return engine::Format(format, {hostUrl}); }

// Null until Init has stored the manager, which is why the callers test the result.
AntiPanel* AntiManager::Panel() const { return m_manager ? &m_manager->antiPanel : nullptr; }

void AntiManager::Init(VantrelManager& manager) {
    m_manager = &manager;
    if (LocalUser::HasAntiAddiction()) {
        // Entry does not wait for the server time, so a slow or unreachable service cannot hold up
        // a verified player; the decision follows when GetNetTimeCallBack runs.
        manager.EnterGame();
        GetNetTime();
    } else {
        ShowAntiPanel();
    }
}

void AntiManager::ShowAntiPanel() {
    auto* panel = Panel();
    if (!panel) return;
    // A panel without a key asks for one: the first entry, and every later showing after a failed request.
    if (!hasGetPubkey) GetPubRsaKey();
    panel->ShowPanel(true);
}

void AntiManager::ShowAntiMsg(const std::string& text) {
    if (auto* panel = Panel()) panel->ShowMsg(text);
}

// With the flag down, the next showing of the panel or the next press of OK requests a key again.
void AntiManager::DropKey() {
    hasGetPubkey = false;
    RSAPEM::pubkeyPemString().clear();
}

void AntiManager::CheckAntiAddiction(const std::string& name, const std::string& idCard) {
    if (!foundation::MayCarryIdentity(hostUrl)) {
        // Over plain http to another machine anyone on the way could hand over their own key and read
        // the envelope; the settings refuse such an address at start, and nothing is sent to one here.
        engine::Log().error("the compliance service {} is neither https nor this machine: no identity is sent",
                            hostUrl);
        ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
        return;
    }
    // Without a key this press only asks for one: the entered identity is not kept, and the player
    // has to press OK again once the key is there.
    if (!hasGetPubkey) {
        ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
        GetPubRsaKey();
        return;
    }
    const auto data = PackagData(name, idCard, LocalUser::GetGuestId());
    if (!data) {
        // A key that cannot seal the envelope is of no use: say so and fetch another on the next try.
        ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
        DropKey();
        return;
    }
    NetWorkHttp::Instance().SendData(
        Url(antiUrl), [this](const NetWorkHttp::CallBackArgs& args) { CheckAntiCallback(args); }, true, data->ToJson());
    if (auto* panel = Panel()) panel->ShowLoading();
}

void AntiManager::CheckAntiCallback(const NetWorkHttp::CallBackArgs& args) {
    // Hidden before the reply is looked at, so that no way out of this method leaves the loading
    // sign standing.
    if (auto* panel = Panel()) panel->HideLoading();
    if (args.HasError) {
        engine::Log().warn("{}", args.ErrorMsg);
        ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
        return;
    }
    try {
        const json reply = json::parse(args.Json);
        if (!reply.is_object() || !reply.contains("code")) return;
        const auto code = WholeOf(reply.at("code"));
        switch (code) {
            case 200: {
                const json& data = reply.at("data");
                const std::string birthdayText = data.at("birthday").get<std::string>();
                const LocalTime serverTime = TimeTool::StampToDatetime(WholeOf(data.at("time")));
                const auto birthday = LocalUser::ParseBirthday(birthdayText);
                if (!birthday) throw std::invalid_argument("the birthday is not a yyyyMMdd date");
                // A birthday must lie before the server's time: 20300101 against a server time in
                // 2024 is refused, and nothing is stored.
                if (!(serverTime > *birthday)) {
                    ShowAntiMsg(MsgConst::ANTI_DATA_ERROR);
                    return;
                }
                // Stored before the decision, because CheckAgeCanPlay is handed only the time and
                // takes the birthday from LocalUser.
                LocalUser::SetAntiAddiction(birthdayText);
                CheckCanPlayGame(serverTime);
                return;
            }
            case 400:
            case 502: ShowAntiMsg(MsgConst::ANTI_DATA_FORMATERROT); return;
            case 500: ShowAntiMsg(MsgConst::ANTI_SERVER_ERROR); return;
            case 501: ShowAntiMsg(MsgConst::ANTI_DATA_NOTMATCH); return;
            default: ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR); return;
        }
    } catch (const std::exception& error) {
        // Broken JSON, a missing member, a number that is not whole and a bad birthday all end
        // here, before SetAntiAddiction has stored anything.
        engine::Log().warn("{}", error.what());
        ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
    }
}

void AntiManager::GetPubRsaKey() {
    // Both the panel's showing and the OK button can ask for a key; while one request is under way
    // further ones are dropped.
    if (m_keyRequestInFlight) return;
    m_keyRequestInFlight = true;
    json body;
    body["uid"] = LocalUser::GetGuestId();
    NetWorkHttp::Instance().SendData(
        Url(getPubRsaUrl), [this](const NetWorkHttp::CallBackArgs& args) { GetPubRsaKeyCallBack(args); }, true,
        body.dump());
}

void AntiManager::GetPubRsaKeyCallBack(const NetWorkHttp::CallBackArgs& args) {
    // Cleared before any return, since a failed request would otherwise block all later ones.
    m_keyRequestInFlight = false;
    if (args.HasError) {
        engine::Log().warn("{}", args.ErrorMsg);
        return;
    }
    try {
        const json reply = json::parse(args.Json);
        const auto key = reply.is_object() ? reply.find("pub-key") : reply.end();
        if (!reply.is_object() || key == reply.end()) {
            DropKey();
            return;
        }
        const std::string text = TextOf(*key);
        // TextOf turns a JSON null into the text "null", which must not pass for a key.
        if (text.empty() || text == "null") {
            DropKey();
            return;
        }
        RSAPEM::pubkeyPemString() = text;
        hasGetPubkey = true;
    } catch (const std::exception& error) {
        engine::Log().error("{}", error.what());
    }
}

void AntiManager::GetNetTime() {
    NetWorkHttp::Instance().SendData(
        Url(netTimeUrl), [this](const NetWorkHttp::CallBackArgs& args) { GetNetTimeCallBack(args); }, false);
}

void AntiManager::GetNetTimeCallBack(const NetWorkHttp::CallBackArgs& args) {
    // Stays empty on every failure: a failed request, broken JSON, a reply without a time or a
    // time that is not whole. The text in failure then says which for the log.
    std::optional<LocalTime> serverTime;
    std::string failure = args.ErrorMsg;
    if (!args.HasError) {
        try {
            const json reply = json::parse(args.Json);
            if (reply.is_object() && reply.contains("time"))
                serverTime = TimeTool::StampToDatetime(WholeOf(reply.at("time")));
            else
                failure = "the reply has no time";
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (!serverTime) {
        // No usable server time: the device clock decides, rather than no decision at all.
        engine::Log().error("{} 获取网络时间超时，使用本地时间", failure);
        CheckCanPlayGame(LocalNow());
        return;
    }
    // This at most starts a request, and the decision below does not wait for it;
    // GetHolidaysCallBack only stores the list and takes no new decision.
    CheckHolidaysData(*serverTime);
    CheckCanPlayGame(*serverTime);
}

void AntiManager::CheckHolidaysData(LocalTime time) {
    const int year = YearOf(time);
    // A year is requested only while nothing is stored for it: with 2024 stored, a time in 2025
    // leads to a request for 2025.
    if (LocalUser::GetHolidays(year).empty()) GetHolidays(year);
}

void AntiManager::GetHolidays(int year) {
    json body;
    body["years"] = year;
    NetWorkHttp::Instance().SendData(
        Url(holidaysUrl), [this](const NetWorkHttp::CallBackArgs& args) { GetHolidaysCallBack(args); }, true,
        body.dump());
}

void AntiManager::GetHolidaysCallBack(const NetWorkHttp::CallBackArgs& args) {
    if (args.HasError) {
        engine::Log().warn("{}", args.ErrorMsg);
        return;
    }
    try {
        const json reply = json::parse(args.Json);
        if (!reply.is_object() || !reply.contains("holidays")) return;
        // The year comes from the reply's own time, not from the request. A reply without a usable
        // time throws here, so no list is stored under a wrong year.
        const int year = YearOf(TimeTool::StampToDatetime(WholeOf(reply.at("time"))));
        // A list sent as a JSON array is kept as its JSON text, one sent as a string as it stands.
        LocalUser::SetHolidays(TextOf(reply.at("holidays")), year);
    } catch (const std::exception& error) {
        engine::Log().warn("{}", error.what());
    }
}

void AntiManager::CheckCanPlayGame(LocalTime now) {
    if (!m_manager) return;
    switch (LocalUser::CheckAgeCanPlay(now)) {
        case PlayDecision::Adult:
        case PlayDecision::MinorInsideHour:
            // For a player verified earlier this is the second call after the one in Init, so
            // EnterGame must bear being repeated.
            m_manager->EnterGame();
            if (auto* panel = Panel()) panel->DestroySelf();
            return;
        case PlayDecision::NoBirthday:
            // Drops the stored check, so that the player has to fill in the form again.
            LocalUser::ReSetAntiAddiction();
            // The panel comes before the message: its OnShown hides the message line, and a
            // message set earlier would be lost.
            ShowAntiPanel();
            ShowAntiMsg(MsgConst::ANTI_DATA_ERROR);
            return;
        case PlayDecision::MinorOutsideHour:
            m_manager->EnterGame();
            m_manager->ShowMinorMsg();
            return;
    }
}

}  // namespace services::Vantrel
