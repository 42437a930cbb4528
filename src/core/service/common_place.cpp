/*
 * Fetches the server's time over HTTP and measures how long the app was paused. GetOnlineTime
 * starts RequestTime, whose every outcome reaches CallListeners, with either the time or
 * TimeTool::MinValue(), so a listener is not left waiting. A good reply passes through
 * TimeOfReply, is kept as text in strTime and is read back by SplitTime, which also updates the
 * login days; a failed request therefore does not touch them. OnPause works apart from this, on
 * the monotonic clock.
 */
#include "core/service/common_place.h"

#include <nlohmann/json.hpp>

#include "core/boot.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {
namespace {

/// The server counts milliseconds from 1970-01-01 00:00 UTC; the game reads them as China wall-clock time.
const TimeTool::DateTime kChinaEpoch = TimeTool::MakeDateTime(1970, 1, 1, 8);
/// The latest time a stamp can hold, 9999-12-31 23:59:59 China time, in the server's milliseconds.
constexpr std::int64_t kLatestMilliseconds = 253402271999000;

// Letters, digits and - _ . ~ stay as they are; any other byte becomes % and two hex digits. For
// example { is 0x7B, so its high half 7 and low half 11 give %7B.
std::string PercentEncoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 from turning negative, which std::isalnum does not
    // accept and which would index outside kHex.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

CommonPlace& CommonPlace::Instance() { return engine::Runtime::Current().Single<CommonPlace>(); }

CommonPlace::CommonPlace() {
    auto& runtime = engine::Runtime::Current();
    // SecondsSinceStart counts from this moment, not from the start of the process.
    m_startMonotonic = runtime.GetClock().Monotonic();
    runtime.onPause.Add([this](bool paused) { OnPause(paused); }, this);
}

CommonPlace::~CommonPlace() {
    // The pause callback captures this, so it has to leave the list before the object is gone.
    // With no runtime there is no list to leave.
    if (engine::Runtime::Exists()) engine::Runtime::Current().onPause.RemoveAll(this);
}

void CommonPlace::GetOnlineTime() {
    // An earlier answer must not be taken for the new one while the request runs.
    strTime.clear();
    engine::Runtime::Current().Routines().Start(*this, RequestTime(), "server time");
}

std::string CommonPlace::RequestUrl(const std::string& host) {
    // A host that contains a colon is taken to bring its own port and is used as it stands;
    // otherwise kPort is added.
    const std::string address = host.find(':') == std::string::npos ? host + ":" + std::to_string(kPort) : host;
    return "http://" + address + "/game/?request=" + PercentEncoded(R"({"key":"server_time"})");
}

std::optional<TimeTool::DateTime> CommonPlace::TimeOfReply(const std::string& body) {
    // Text that is not JSON throws here, and RequestTime catches it. Valid JSON that is not an
    // object has no "now" and gives nothing.
    const auto reply = nlohmann::json::parse(body);
    // A reply without a time in range is no time: passing it on would store a day of 1970.
    const auto now = reply.find("now");
    if (now == reply.end() || !now->is_number_integer()) return std::nullopt;
    const auto milliseconds = now->get<std::int64_t>();
    if (milliseconds <= 0 || milliseconds > kLatestMilliseconds) return std::nullopt;
    // The division drops the milliseconds: 1500 becomes 1 second, which is 1970-01-01 08:00:01.
    return kChinaEpoch + std::chrono::seconds(milliseconds / 1000);
}

engine::Routine CommonPlace::RequestTime() {
    auto& runtime = engine::Runtime::Current();
    auto& ports = runtime.GetPorts();
    const std::string host = CurrentSettings().timeService;
    // An empty host in the settings is handled like a missing network: no request is sent and the
    // listeners get the marker.
    if (ports.reachability->Current() == engine::Reachability::Kind::NotReachable || host.empty()) {
        engine::Log().info("没网,无法校验时间");
        CallListeners(TimeTool::MinValue());
        co_return;
    }
    const auto request = ports.http->Get(RequestUrl(host), kTimeoutSeconds);
    engine::Until answered{[request] { return request->Done(); }};
    co_await answered;
    const auto& reply = request->Reply();
    if (!reply.ok || reply.status != 200) {
        engine::Log().warn("错误：无法获取服务器时间  {}", reply.error);
        strTime.clear();
        CallListeners(TimeTool::MinValue());
        co_return;
    }
    try {
        const auto time = TimeOfReply(reply.body);
        if (!time) {
            engine::Log().warn("校验时间返回的时间戳格式不对，返回值为{}", reply.body);
            CallListeners(TimeTool::MinValue());
            co_return;
        }
        // The text is built from whole seconds, so it ends in 000: a "now" of 1500 is stored as
        // "1000". SplitTime turns it back into the same time.
        strTime = std::to_string((*time - kChinaEpoch).count() * 1000);
        CallListeners(SplitTime(strTime));
    } catch (const std::exception& error) {
        engine::Log().error("{}", error.what());
        engine::Log().error("校验时间返回的时间戳格式不对 或 执行的回调方法出错 或 解析网络返回值出错，返回值为{}",
                            reply.body);
        CallListeners(TimeTool::MinValue());
    }
}

TimeTool::DateTime CommonPlace::SplitTime(const std::string& text) {
    const auto milliseconds = engine::ParseDouble(text);
    if (!milliseconds) {
        engine::Log().warn("获取的时间戳格式不对，值为{}  error:not a number", text);
        return TimeTool::MinValue();
    }
    // A double holds whole numbers exactly up to 2^53, about 9.0e15. The largest value TimeOfReply
    // lets through is about 2.5e14, so nothing is lost on the way through text.
    const auto time = kChinaEpoch + std::chrono::seconds(engine::TruncToLong(*milliseconds / 1000));
    // Called for its effect on the login record; its result is not used. Every successful
    // SplitTime therefore updates that record.
    PlayerPrfsTools::GetUserLoginDays(time);
    return time;
}

void CommonPlace::CallListeners(TimeTool::DateTime time) { getOnlineTimeRegister(time); }

std::int32_t CommonPlace::SecondsSinceStart() const {
    return engine::TruncToInt(engine::Runtime::Current().GetClock().Monotonic() - m_startMonotonic);
}

void CommonPlace::OnPause(bool paused) {
    auto& run = GameDataController::Instance();
    if (paused) {
        // Both ends of the time away are cut to whole seconds before they are subtracted: a pause
        // at 100.9 and a resume at 160.2 give 160 - 100 = 60.
        startHTtime = SecondsSinceStart();
        PlayerPrfsTools::BackUpAllData();
        return;
    }
    // Until tag_enterGame is set, a resume records nothing and the earlier time away stays as it
    // was.
    if (!run.tag_enterGame) return;
    gameHTtime = SecondsSinceStart() - startHTtime;
    run.tag_outside = true;
    run.time_outside = static_cast<float>(gameHTtime);
    if (run.sceneType != SceneType::Main) return;
    if (auto menu = MainCtrl::instance; menu && menu->c_UpdateHeirloomFreeTime != 0) menu->ResyncHeirloomFreeTime();
}

}  // namespace core
