// The real-name check against a scripted service: what each reply shows the player, and the failures
// that used to leave the panel stuck (a key that never came, a key that seals nothing, a server time
// without a time, two requests answering each other).
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>

#include "engine/scene.h"
#include "foundation/settings.h"
#include "nlohmann/json.hpp"
#include "services/compliance/anti_manager.h"
#include "services/compliance/local_user.h"
#include "services/compliance/net_work_http.h"
#include "services/compliance/vantrel_manager.h"
#include "services/start/start_scene.h"
#include "services_fixture.h"
#include "standins/compliance/compliance_stand_in.h"

namespace {

using namespace services::Vantrel;

/// A compliance service whose replies a test writes: status and body per endpoint.
class ScriptedService {
public:
    // An answer without a status counts as 200, so a test names the status where it matters.
    struct Answer {
        int status = 200;
        std::string body;
    };

    // Brings the server up in a fixed order: handlers first, then the port, then the listening
    // thread. It returns once the server is running, so a test can send a request straight away.
    ScriptedService() {
        for (const char* path : {"/queryPublicKey", "/queryIdentityAuth", "/queryHolidays"})
            m_server.Post(
                path, [this, path](const httplib::Request&, httplib::Response& response) { Reply(path, response); });
        m_server.Get("/querySvrTime", [this](const httplib::Request&, httplib::Response& response) {
            Reply("/querySvrTime", response);
        });
        // This pair answers without the script: the delay makes /quick finish while /slow is still
        // pending.
        m_server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.set_content("slow", "text/plain");
        });
        m_server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("quick", "text/plain");
        });
        // Allows one request per connection, so no idle connection keeps a server thread occupied.
        m_server.set_keep_alive_max_count(1);
        // Takes whatever port is free, so tests running side by side do not collide. Binding
        // before the thread starts means Address() has its number by then.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop ends the listening call, and the thread must be joined before its object is destroyed,
    // or the program terminates.
    ~ScriptedService() {
        m_server.stop();
        m_thread.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    void Set(const std::string& path, Answer answer) {
        // Handlers run on the server's threads while the test changes the script, so both maps are
        // touched under this lock.
        std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(answer);
    }
    int Calls(const std::string& path) {
        std::lock_guard lock(m_mutex);
        // A path that was not requested reads as 0, because the lookup inserts a zero.
        return m_calls[path];
    }

private:
    void Reply(const std::string& path, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        // Counted before the lookup, so a request that ends in 404 for want of a script counts
        // too.
        ++m_calls[path];
        const auto found = m_answers.find(path);
        if (found == m_answers.end()) {
            response.status = 404;
            return;
        }
        response.status = found->second.status;
        response.set_content(found->second.body, "application/json");
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, int> m_calls;
};

class ComplianceClientTest : public test::ServicesTest {
protected:
    ComplianceClientTest() {
        realHttp = true;
        builtContent = true;
        // The base fixture has already started a runtime by now, so a new one is needed for the
        // two flags above to take effect.
        Restart();
        (*values)[LocalUser::kAgreePrivacy] = "1";
        // dump quotes the key and escapes its line breaks, which a JSON string may not hold as
        // they are.
        service.Set("/queryPublicKey", {200, R"({"pub-key":)" + nlohmann::json(keys.PublicKeyPem()).dump() + "}"});
    }
    void Boot() {
        foundation::Settings settings;
        settings.complianceService = service.Address();
        const auto first = services::RegisterStartScene(*runtime, settings);
        // An empty scene stands in for the menu; InMenu looks at its name and nothing else.
        runtime->Scenes().Register("Main", [] { return std::make_unique<engine::Scene>("Main"); });
        runtime->Scenes().Load(first);
        Frame();
        Frame();
    }
    AntiPanel& Panel() { return VantrelManager::Instance().antiPanel; }
    void Send() {
        runtime->Type(Panel().name_InputField, "测试");
        runtime->Type(Panel().idCard_InputField, AntiPanel::kStandInNumber);
        // The toggle keeps its state between sends, and a second tap would switch it off again.
        if (!Panel().agreeToggle.IsOn()) runtime->Tap(Panel().agreeToggle);
        runtime->Tap(Panel().ok_Button);
        Frame();
    }
    // A hidden message reads as empty, so text left over from an earlier reply is not mistaken for
    // a new one.
    std::string Message() { return Panel().antiMsg.IsActiveSelf() ? Panel().antiMsg.msgContent.GetText() : ""; }
    bool KeyHeld() { return AntiManager::Instance().hasGetPubkey; }
    // Runs frames until no request is under way, and returns false if that does not come about.
    bool Settled() {
        return RunUntil([this] { return !NetWorkHttp::Instance().IsBusy(); });
    }
    bool InMenu() { return runtime->Scenes().CurrentName() == "Main"; }

    ScriptedService service;
    /// Only its key pair is used: a readable public key.
    standins::ComplianceStandIn keys;
};

TEST_F(ComplianceClientTest, EachIdentityReplyShowsItsMessage) {
    struct Case {
        const char* what;
        ScriptedService::Answer answer;
        std::string message;
    };
    const std::int64_t now = 1'803'000'000;  // 2027
    // Builds a successful reply around a birthday, so the last two cases differ in the date alone.
    const auto withBirthday = [now](const std::string& birthday) {
        return R"({"code":200,"data":{"birthday":")" + birthday + R"(","time":)" + std::to_string(now) + "}}";
    };
    // The HTTP status outranks the code in the body: 201 and 404 fail although the body says 200.
    // A code sent as text counts like the number, and a body without a code shows no message.
    const Case cases[] = {
        {"501", {200, R"({"code":501})"}, MsgConst::ANTI_DATA_NOTMATCH},
        {"502 as text", {200, R"({"code":"502"})"}, MsgConst::ANTI_DATA_FORMATERROT},
        {"400", {200, R"({"code":400})"}, MsgConst::ANTI_DATA_FORMATERROT},
        {"500", {200, R"({"code":500})"}, MsgConst::ANTI_SERVER_ERROR},
        {"999", {200, R"({"code":999})"}, MsgConst::ANTI_UNKNOWN_ERROR},
        {"no code", {200, R"({"msg":"?"})"}, ""},
        {"status 201", {201, R"({"code":200})"}, MsgConst::ANTI_UNKNOWN_ERROR},
        {"status 404", {404, R"({"code":200})"}, MsgConst::ANTI_UNKNOWN_ERROR},
        {"not JSON", {200, "<html>"}, MsgConst::ANTI_UNKNOWN_ERROR},
        {"no data", {200, R"({"code":200})"}, MsgConst::ANTI_UNKNOWN_ERROR},
        {"a birthday of no date", {200, withBirthday("2000-1-1")}, MsgConst::ANTI_UNKNOWN_ERROR},
        {"born after the server time", {200, withBirthday("20300101")}, MsgConst::ANTI_DATA_ERROR},
    };
    Boot();
    // The key must be held before the first send, since without it the OK button gives an error
    // and asks for the key instead.
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    for (const Case& c : cases) {
        service.Set("/queryIdentityAuth", c.answer);
        Send();
        EXPECT_TRUE(Panel().loading_obj.IsActiveSelf()) << c.what;
        ASSERT_TRUE(Settled()) << c.what;
        EXPECT_FALSE(Panel().loading_obj.IsActiveSelf()) << c.what;
        EXPECT_EQ(Message(), c.message) << c.what;
        // A reply that verifies nobody must leave neither a verified mark nor a birthday in the
        // store.
        EXPECT_EQ(Stored(LocalUser::kDoAntiAddiction), "") << c.what;
        EXPECT_EQ(Stored(LocalUser::kBirthday), "") << c.what;
        // Cleared for the next round; the case without a code expects no message and would
        // otherwise see the previous one.
        Panel().antiMsg.HideMsg();
    }
    EXPECT_FALSE(InMenu());
}

TEST_F(ComplianceClientTest, AKeyThatFailedToComeIsAskedForAgain) {
    service.Set("/queryPublicKey", {500, ""});
    Boot();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(KeyHeld());
    service.Set("/queryPublicKey", {200, R"({"pub-key":)" + nlohmann::json(keys.PublicKeyPem()).dump() + "}"});
    // This OK has no key to seal with. It shows the error and also requests the key, so the player
    // can simply press again.
    Send();
    EXPECT_EQ(Message(), MsgConst::ANTI_UNKNOWN_ERROR);
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    // Born on 1 January 2000 and 27 by the server's time in 2027, so the player goes on to the
    // menu.
    service.Set("/queryIdentityAuth", {200, R"({"code":200,"data":{"birthday":"20000101","time":1803000000}})"});
    Send();
    EXPECT_TRUE(RunUntil([this] { return InMenu(); }));
}

TEST_F(ComplianceClientTest, AnEmptyOrNullKeyHoldsNone) {
    Boot();
    // Starts with a usable key, so the first reply below shows that an empty one also removes a
    // key already held.
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    // The word null sent as text counts as no key, just like an empty string or a missing field.
    for (const char* reply : {R"({"pub-key":""})", R"({"pub-key":"null"})", R"({"other":1})"}) {
        service.Set("/queryPublicKey", {200, reply});
        AntiManager::Instance().GetPubRsaKey();
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(KeyHeld()) << reply;
    }
}

TEST_F(ComplianceClientTest, AKeyThatSealsNothingIsDroppedAndTheOkSaysSo) {
    service.Set("/queryPublicKey",
                {200, R"({"pub-key":"-----BEGIN PUBLIC KEY-----\nnonsense\n-----END PUBLIC KEY-----"})"});
    Boot();
    // The text is not examined on arrival, so it counts as held until something is to be sealed
    // with it.
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    Send();
    EXPECT_EQ(Message(), MsgConst::ANTI_UNKNOWN_ERROR);
    // Dropping the key lets the next OK ask for a new one instead of failing on the same text
    // again.
    EXPECT_FALSE(KeyHeld());
    EXPECT_EQ(service.Calls("/queryIdentityAuth"), 0);
}

TEST_F(ComplianceClientTest, NoIdentityGoesOverPlainHttpToAnotherMachine) {
    // The key comes from the local service first, so the refusal below is due to the changed
    // address and not to a missing key.
    Boot();
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    // The settings refuse such an address at start; one that is set all the same gets nothing.
    AntiManager::Instance().hostUrl = "http://id.example:" + service.Address().substr(service.Address().rfind(':') + 1);
    Send();
    EXPECT_EQ(Message(), MsgConst::ANTI_UNKNOWN_ERROR);
    // Checked straight after the send, without running on until the client is idle, which would
    // hide a request that had started.
    EXPECT_FALSE(NetWorkHttp::Instance().IsBusy()) << "a request was started";
    EXPECT_FALSE(Panel().loading_obj.IsActiveSelf());
    EXPECT_EQ(Stored(LocalUser::kDoAntiAddiction), "");
}

TEST_F(ComplianceClientTest, AnUnusableServerTimeLetsTheDeviceClockDecide) {
    // A verified minor on a Monday afternoon: the notice, whatever became of the server's answer.
    (*values)[LocalUser::kDoAntiAddiction] = "1";
    (*values)[LocalUser::kBirthday] = "20120615";
    // Three ways to have no time: a failed status, valid JSON without the field, and text that is
    // not JSON. Born in June 2012, the player is 14 in March 2027.
    for (ScriptedService::Answer answer : {ScriptedService::Answer{404, ""}, {200, "{}"}, {200, "not json"}}) {
        service.Set("/querySvrTime", answer);
        Boot();
        EXPECT_TRUE(RunUntil([] { return VantrelManager::Instance().minorMsgPanel.IsShown(); })) << answer.body;
        EXPECT_TRUE(InMenu());
        // Each reply gets a fresh runtime, so a notice shown in one round cannot satisfy the next.
        Restart();
        (*values)[LocalUser::kAgreePrivacy] = "1";
    }
}

TEST_F(ComplianceClientTest, ARequestKeepsItsOwnAnswer) {
    std::string slow, quick;
    auto& client = NetWorkHttp::Instance();
    // The slow request goes out first and is still waiting when the quick one is answered. If both
    // shared one place for the reply or the callback, the texts would be swapped or lost.
    client.SendData(
        service.Address() + "/slow", [&](const NetWorkHttp::CallBackArgs& args) { slow = args.Json; }, false);
    client.SendData(
        service.Address() + "/quick", [&](const NetWorkHttp::CallBackArgs& args) { quick = args.Json; }, false);
    // Waiting for both also keeps the two strings alive until the callbacks, which hold references
    // to them, have run.
    ASSERT_TRUE(RunUntil([&] { return !slow.empty() && !quick.empty(); }));
    EXPECT_EQ(slow, "slow");
    EXPECT_EQ(quick, "quick");
}

}  // namespace
