// The start of the game against the compliance stand-in on a real socket: consent, the real-name check
// and the minors' rule, as a player goes through them, and what is kept of it afterwards.
#include <gtest/gtest.h>
#include <httplib.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/scene.h"
#include "foundation/settings.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/local_user.h"
#include "services/compliance/vantrel_manager.h"
#include "services/start/start_scene.h"
#include "services_fixture.h"
#include "standins/compliance/compliance_stand_in.h"

namespace {

using namespace services::Vantrel;

/// Everything the log says while the object lives.
class LogCapture {
public:
    LogCapture() : m_sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(m_text)) {
        m_level = spdlog::default_logger()->level();
        spdlog::default_logger()->set_level(spdlog::level::trace);
        spdlog::default_logger()->sinks().push_back(m_sink);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
        spdlog::default_logger()->set_level(m_level);
    }
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> m_sink;
    spdlog::level::level_enum m_level;
};

class StartFlowTest : public test::ServicesTest {
protected:
    StartFlowTest() {
        realHttp = true;
        builtContent = true;
        Restart();
    }

    /// Boots the start scene on the current runtime, with the stand-in's or another address.
    void Boot(std::string address = {}) {
        serverNow = std::chrono::duration_cast<std::chrono::seconds>(runtime->Now().time_since_epoch()).count();
        foundation::Settings settings;
        settings.complianceService = std::move(address);
        services::SetComplianceStandIn(*runtime, standIn.Address());
        const auto first = services::RegisterStartScene(*runtime, settings);
        runtime->Scenes().Register("Main", [] { return std::make_unique<engine::Scene>("Main"); });
        runtime->Scenes().Load(first);
        Frame();
        Frame();
    }
    VantrelManager& Manager() { return VantrelManager::Instance(); }
    AntiPanel& Panel() { return Manager().antiPanel; }
    bool Tap(engine::Node& node) {
        const bool delivered = runtime->Tap(node);
        Frame();
        return delivered;
    }
    bool InMenu() const { return runtime->Scenes().CurrentName() == "Main"; }
    bool WaitForMenu() {
        return RunUntil([this] { return InMenu(); });
    }
    /// Fills the panel with a made-up identity and sends it, as a player would.
    void SendIdentity(const std::string& name, const std::string& number) {
        runtime->Type(Panel().name_InputField, name);
        runtime->Type(Panel().idCard_InputField, number);
        if (!Panel().agreeToggle.IsOn()) Tap(Panel().agreeToggle);
        Tap(Panel().ok_Button);
    }
    std::string Message() const {
        return VantrelManager::Instance().antiPanel.antiMsg.IsActiveSelf()
                   ? VantrelManager::Instance().antiPanel.antiMsg.msgContent.GetText()
                   : std::string();
    }
    bool WaitForMessage() {
        return RunUntil([this] { return !Message().empty(); });
    }
    bool KeyHeld() { return AntiManager::Instance().hasGetPubkey; }

    std::atomic<std::int64_t> serverNow{0};
    standins::ComplianceStandIn standIn{[this] { return serverNow.load(); }};
};

TEST_F(StartFlowTest, ANewPlayerAgreesPassesTheCheckAndEntersTheMenu) {
    LogCapture log;
    Boot();
    ASSERT_TRUE(Manager().privacyPanel.IsShown());
    // The consent blocks what lies beneath it; one refusal only reminds.
    Tap(Manager().privacyPanel.reject_Btn);
    EXPECT_EQ(Manager().privacyPanel.antiMsg.msgContent.GetText(), MsgConst::ANTI_AGREE_CONTINUE);
    EXPECT_FALSE(runtime->IsQuitting());
    Tap(Manager().privacyPanel.agree_Btn);
    EXPECT_EQ(Stored(LocalUser::kAgreePrivacy), "1");

    ASSERT_TRUE(Panel().IsShown());
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    // The stand-in says it verifies nobody, and fills in a made-up adult.
    ASSERT_TRUE(Panel().standInLine.IsShown());
    Tap(Panel().standInLine);
    Tap(Panel().ok_Button);
    EXPECT_EQ(Message(), MsgConst::ANTI_NEED_AGREE);
    // The service agreement's link opens it, and agreeing there ticks the box.
    ASSERT_TRUE(runtime->TapLink(Panel().xieyiHypertext, RegexNameConst::RZFUXY));
    ASSERT_TRUE(Panel().xieyi_Panel.IsShown());
    Tap(Panel().btnAgreeXieyi);
    EXPECT_TRUE(Panel().agreeToggle.IsOn());
    Tap(Panel().ok_Button);
    ASSERT_TRUE(WaitForMenu());
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_EQ(Stored(LocalUser::kDoAntiAddiction), "1");
    EXPECT_EQ(Stored(LocalUser::kBirthday), "20000101");

    // Neither the name nor the number is kept or logged anywhere.
    for (const auto& [key, value] : *values) {
        EXPECT_EQ(value.find(AntiPanel::kStandInNumber), std::string::npos) << key;
        EXPECT_EQ(value.find(AntiPanel::kStandInName), std::string::npos) << key;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(AntiPanel::kStandInNumber), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(AntiPanel::kStandInName), std::string::npos) << entry.path();
    }
    EXPECT_EQ(log.Text().find(AntiPanel::kStandInNumber), std::string::npos);
    EXPECT_EQ(log.Text().find(AntiPanel::kStandInName), std::string::npos);

    // The next start goes straight in, and asks nothing.
    Restart();
    Boot();
    EXPECT_FALSE(Manager().privacyPanel.IsShown());
    ASSERT_TRUE(WaitForMenu());
    RunUntil([] { return false; }, 0.5);
    EXPECT_FALSE(Manager().minorMsgPanel.IsShown());
}

TEST_F(StartFlowTest, ASecondRefusalQuits) {
    Boot();
    Tap(Manager().privacyPanel.reject_Btn);
    Tap(Manager().privacyPanel.reject_Btn);
    EXPECT_TRUE(runtime->IsQuitting());
    EXPECT_EQ(Stored(LocalUser::kAgreePrivacy), "");
}

TEST_F(StartFlowTest, TheAgreementTextsOpenFromTheConsent) {
    Boot();
    auto& privacy = Manager().privacyPanel;
    auto& text = Manager().xieyiPanel;
    ASSERT_TRUE(runtime->TapLink(privacy.regexHypertext, RegexNameConst::YSZC));
    ASSERT_TRUE(text.IsShown());
    EXPECT_EQ(text.title.GetText(), "隐私政策");
    for (const char* value : {"青石渡游艺社", "江州临川县青石渡口西街十八号", "浮生账", "kefu@qingshidu.example",
                              "2026年12月1日", "2027年1月1日"})
        EXPECT_NE(text.content.GetText().find(value), std::string::npos) << value;
    const double firstReset = text.contentRectTransform.Number("scrollReset");
    Tap(text.btnClose);
    ASSERT_TRUE(runtime->TapLink(privacy.regexHypertext, RegexNameConst::YSZC));
    EXPECT_EQ(text.contentRectTransform.Number("scrollReset"), firstReset);  // the same text keeps its place
    Tap(text.btnClose);
    ASSERT_TRUE(runtime->TapLink(privacy.regexHypertext, RegexNameConst::YHXY));
    EXPECT_EQ(text.title.GetText(), "用户协议");
    EXPECT_GT(text.contentRectTransform.Number("scrollReset"), firstReset);
    // The consent is still to be given underneath.
    EXPECT_TRUE(privacy.IsShown());
}

TEST_F(StartFlowTest, AMinorOutsideTheHourGetsANoticeWhoseButtonQuits) {
    (*values)[LocalUser::kAgreePrivacy] = "1";
    Boot();  // a Monday, at noon
    ASSERT_TRUE(RunUntil([this] { return KeyHeld(); }));
    SendIdentity("测试", "110000201206150001");
    ASSERT_TRUE(RunUntil([this] { return Manager().minorMsgPanel.IsShown(); }));
    RunUntil([this] { return InMenu(); });
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(Stored(LocalUser::kBirthday), "20120615");
    // Nothing under the notice can be reached, and its button quits.
    EXPECT_FALSE(runtime->CanTap(Panel().ok_Button));
    Tap(Manager().minorMsgPanel.ok_Button);
    EXPECT_TRUE(runtime->IsQuitting());
}

TEST_F(StartFlowTest, AVerifiedMinorIsToldByTheServerTimeAfterEntering) {
    (*values)[LocalUser::kAgreePrivacy] = "1";
    (*values)[LocalUser::kDoAntiAddiction] = "1";
    (*values)[LocalUser::kBirthday] = "20120615";
    Boot();
    EXPECT_TRUE(WaitForMenu());
    EXPECT_TRUE(RunUntil([this] { return Manager().minorMsgPanel.IsShown(); }));
    // The holidays of the server's year were fetched for the next start.
    EXPECT_TRUE(RunUntil([this] { return !Stored(LocalUser::HolidaysKey(2027)).empty(); }));
    EXPECT_NE(Stored(LocalUser::HolidaysKey(2027)).find("2027-10-01"), std::string::npos);
}

TEST_F(StartFlowTest, WithARealAddressThereIsNoStandInLine) {
    Boot("http://127.0.0.1:1");
    Tap(Manager().privacyPanel.agree_Btn);
    ASSERT_TRUE(Panel().IsShown());
    EXPECT_FALSE(Panel().standInLine.IsActiveSelf());
}

}  // namespace
