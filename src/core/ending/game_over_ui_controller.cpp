/*
 * Closes a finished life: it composes the life story, scores the life into the save record, shows
 * the result and leads back to the menu. Init has to run first, as the scoring reads the player
 * and the point table that it fetches. SetGameoverMsg then takes either the normal path, which
 * types the story out, or the ranked one, which completes at once; both go through CommonGameover
 * and end in StoryComplete, which sends the report. The story is kept twice, once with markers for
 * typing and once whole. An OK button resets the life and loads the main scene.
 */
#include "core/ending/game_over_ui_controller.h"
#include "core/ui/caption.h"

#include <algorithm>
#include <cmath>

#include "core/ending/life_score.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

constexpr const char* kHighlight = "<color=#9F2B2BFF>{0}</color>";
// Stands in base_str for the next entry of evaluationList. The Compose methods write it as a
// literal "/", so both must change together.
constexpr char kMarker = '/';
constexpr float kFinalAgeDrawMin = 0.2f, kFinalAgeDrawMax = 2.0f;
constexpr int kMoodWavesMax = 10;
constexpr const char* kTalentGuideKey = "talent_guid";

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

/// A value of the story in the highlight colour. A typed name is drawn literally, never as markup.
std::string Highlight(const std::string& value) {
    // The brackets are replaced before the colour tags go round the value; the other way round,
    // the tags themselves would turn into plain text.
    const std::string literal = engine::ReplaceAll(engine::ReplaceAll(value, "<", "＜"), ">", "＞");
    return engine::Format(kHighlight, {literal});
}

std::string Joined(const std::vector<std::string>& lines, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (i > from) text += "\n";
        text += lines[i];
    }
    return text;
}

}  // namespace

OverGuideStep::OverGuideStep(engine::Node* parent, std::string name, std::string textKey)
    : engine::Panel(parent, std::move(name), false) {
    SetLayer(engine::layer::kGuide);
    txText.SetText(Util::ToLanguageText(textKey));
    SetCaption(btnNext, "tx_ui_next");
}

void OverGuideStep::ChangeToGuid() {
    if (target) target->SetLifted(true);
    SetActive(true);
}

void OverGuideStep::Recover() {
    if (target) target->SetLifted(false);
    SetActive(false);
}

GameOverUIController::GameOverUIController(engine::Node* parent)
    : engine::Panel(parent, "GameOverUIController", false),
      m_guideStory(this, "guide_story", "tx_guide_over_story"),
      m_guideAward(this, "guide_award", "tx_guide_over_award"),
      m_guideOkNoAcm(this, "guide_ok", "tx_guide_over_ok"),
      m_guideOkAcm(this, "guide_ok_acm", "tx_guide_over_ok_acm") {
    detial_Obj.SetModal(true);
    // Just below the popups, so that the award and the messages that close a life show above it.
    SetLayer(engine::layer::kPopup - 1);
    SetModal(true);
    base_text.SetRich(true);
    // There are two of each button, one in the panel for a life with achievements and one in the
    // panel for a life without; ShowAchievementList picks the panel.
    for (auto* ok : {&Ok_Button, &Ok_Button_ACM}) SetCaption(*ok, "tx_ui_backToHall");
    for (auto* share : {&Share_Button, &Share_Button_ACM}) SetCaption(*share, "tx_ui_share");
    for (auto* back : {&objBackToQualifying, &objBackToQualifying2}) SetCaption(*back, "tx_ui_backToRanked");
    SetCaption(btnDetial, "tx_ui_lifeDetail");
    SetCaption(btnCloseDetial, "tx_ui_close");
    txDetialTitle.SetText(Util::ToLanguageText("tx_ui_lifeDetail"));
    btnScreen.onClick.Add([this] { OnScreenTap(); });
    m_guideStory.btnNext.SetActive(true);
    m_guideStory.target = &m_guideStory.btnNext;
    m_guideStory.btnNext.onClick.Add([] {
        if (auto hints = GameHintCtrl::instance) hints->ShowHintText();
    });
    m_guideOkNoAcm.target = &Ok_Button;
    m_guideOkAcm.target = &Ok_Button_ACM;
    // The list holds pointers to members, so dropping an entry in SetGameoverMsg destroys nothing.
    // Its order gives the step numbers that ShowOverGuid takes.
    guid_list = {&m_guideStory, &m_guideAward, &m_guideOkNoAcm, &m_guideOkAcm};
    for (auto* ok : {&Ok_Button, &Ok_Button_ACM}) {
        ok->onClick.Add([this] {
            CloseGuid();
            ClearAllHintRecord();
            LoadMainScene();
        });
    }
    for (auto* share : {&Share_Button, &Share_Button_ACM}) share->onClick.Add([this] { GameOverShare(); });
    btnDetial.onClick.Add([this] { OnClickDetial(); });
    btnCloseDetial.onClick.Add([this] { CloseDetial(); });
}

GameOverUIController::~GameOverUIController() = default;

void GameOverUIController::Init() {
    // Until this has run m_Player is null, and CommonGameover uses it without a check.
    m_Player = &Player::Instance();
    if (auto game = GameCtrl::instance) game->ChildEvaluationTableInit();
    TalentPointList = OverTalentPDataDBModel::Instance().GetList();
}

void GameOverUIController::SetGameoverMsg() {
    SetActive(true);
    auto game = GameCtrl::instance;
    if (game) game->SendHeartBeat();
    // Read before the scoring, which raises allRound; afterwards the first life counts as 1, the
    // value that StoryComplete tests.
    const bool firstLife = Save().allRound == 0;
    Share_Button.SetActive(!firstLife);
    Share_Button_ACM.SetActive(!firstLife);
    if (firstLife && guid_list.size() >= 3) {
        // The tutorial's last step points at the OK button that this screen shows.
        const bool achieved = !GameDataController::Instance().dicACMRecord.empty();
        // With achievements the entry two from the end goes, guide_ok; without them the last one
        // goes, guide_ok_acm. Either way three of the four steps remain.
        guid_list.erase(guid_list.end() - (achieved ? 2 : 1));
    }
    if (game && game->RankedLife()) {
        game->RankedSettlementOpen();
        RankedEnding();
        SetActive(false);
        return;
    }
    NormalEnding();
    objBackToQualifying.SetActive(false);
    objBackToQualifying2.SetActive(false);
}

void GameOverUIController::NormalEnding() {
    SetActive(true);
    CommonGameover();
    // The routine reads base_str and evaluationList, so it starts after they are composed. Its id
    // is kept so that ShowAllRecord can stop it.
    m_typing = engine::Runtime::Current().Routines().Start(*this, TypeTextLine(), "life story");
}

void GameOverUIController::RankedEnding() {
    if (auto game = GameCtrl::instance) game->RankedSettlementHeartBeat();
    CommonGameover();
    objBackToQualifying.SetActive(true);
    objBackToQualifying2.SetActive(true);
    ShowAllRecord();
}

// Meant to run once per life, since it raises the count of lives and adds to sums in the save
// record; a second call would count the same life again. The texts are emptied first because the
// Compose methods append to them.
void GameOverUIController::CommonGameover() {
    evaluationList.clear();
    base_str.clear();
    evaluation_str.clear();
    m_Player->RecordByTotalMoney();
    CheckUnlockRollIdentity();
    Button_Obj.SetActive(false);
    money_Obj.SetActive(false);
    base_text.SetText("");
    record_UI.SetText("");
    maxMoney_text.SetText(NumConverFunTool::UnitConverMOB(m_Player->totalMoneyMax));
    finalMoney_text.SetText(NumConverFunTool::UnitConverMOB(m_Player->GetTotalMoney()));
    ComposeOpening();
    ComposeHouse();
    ComposeFamily();
    ComposeChildren();
    recordList = m_Player->GetPlayerRecord();
    // curRecordNum is -1 after a reset, so -1 + 1 = 0 and the list starts at its first line. A
    // value of 2 would start it at index 3.
    record_UI.SetText(Joined(recordList, static_cast<std::size_t>(curRecordNum + 1)));
    txDetialRecords.SetText(Joined(recordList, 0));
    UpdateLocalSelfData();
    if (auto game = GameCtrl::instance) game->Achievement1005();
    SaveCumulationData();
    ShowAchievementList();
    // Stored last, so that the unlock flag, the score and the career sums all go into this save.
    PlayerPrfsTools::SaveUserData(Save());
}

// The name and the age at the end, which the story puts a few years past the age of retirement: the
// fewer mood collapses, the longer the hero lives on.
void GameOverUIController::ComposeOpening() {
    const float draw = engine::Runtime::Current().Rng().Range(kFinalAgeDrawMin, kFinalAgeDrawMax);
    const int waves = std::clamp(m_Player->moodWave_count.Get(), 0, kMoodWavesMax);
    // A draw of 1.5 with 4 collapses gives floor(1.5 * 6) = 9 more years. With 10 or more
    // collapses the product is 0, and the next line makes it one year.
    int more = static_cast<int>(std::floor(draw * static_cast<float>(kMoodWavesMax - waves)));
    if (more == 0) more = 1;
    const std::string age = std::to_string(GameDataController::Instance().year + more);
    const std::string pattern = Util::ToLanguageText("tx_code_gameover_base");
    // The same pattern is filled twice, with markers here and with the values below. The values
    // are pushed in the order of their markers, because TypeTextLine pairs them by position alone.
    base_str = engine::Format(pattern, {"/", "/"});
    const std::string name = Highlight(Save().name), shownAge = Highlight(age);
    evaluationList.push_back(name);
    evaluationList.push_back(shownAge);
    evaluation_str = engine::Format(pattern, {name, shownAge});
}

void GameOverUIController::ComposeHouse() {
    auto game = GameCtrl::instance;
    // Without a game the house name is empty, but it is still pushed, so that the marker for the
    // family size gets the right value.
    const std::string house = Highlight(game ? game->CurrentHouseName() : std::string());
    // Children, partners and the hero: 2 children and 1 partner make 2 + 1 + 1 = 4.
    const int family = (game ? game->ChildCount() : 0) + static_cast<int>(m_Player->listFere.size()) + 1;
    const std::string size = Highlight(std::to_string(family));
    const std::string pattern = Util::ToLanguageText("tx_code_gameover_house");
    base_str += engine::Format(pattern, {"/", "/"});
    evaluationList.push_back(house);
    evaluationList.push_back(size);
    evaluation_str += engine::Format(pattern, {house, size});
}

void GameOverUIController::ComposeFamily() {
    over_str = GetRemark();
    auto game = GameCtrl::instance;
    date_str = game ? game->SpouseLines() : std::string();
    for (auto* text : {&base_str, &evaluation_str}) *text += "\n\n" + over_str + "\n\n";
    if (date_str.empty()) return;
    date_str = Util::ToLanguageText("tx_code_overHome") + date_str;
    for (auto* text : {&base_str, &evaluation_str}) *text += date_str + "\n\n";
}

void GameOverUIController::ComposeChildren() {
    auto game = GameCtrl::instance;
    const auto evaluation = game ? game->ChildEvaluation() : std::nullopt;
    if (!evaluation) return;
    const std::string pattern = Util::ToLanguageText(evaluation->textKey);
    // An evaluation may or may not name a child. Without a name there is no value to highlight, so
    // nothing is pushed and the text is the same in both versions of the story.
    if (evaluation->childName) {
        const std::string name = Highlight(*evaluation->childName);
        evaluationList.push_back(name);
        evaluation_str += engine::Format(pattern, {name});
        child_str = engine::Format(pattern, {"/"});
    } else {
        child_str = pattern;
        evaluation_str += child_str;
    }
    base_str += child_str;
}

std::string GameOverUIController::GetRemark() const {
    const auto& run = GameDataController::Instance();
    const auto& thresholds = run.Remark_Reputation_Datas;
    int code = 1;
    // Searches from the last threshold down, so the thresholds must ascend. With 0, 60 and 500, a
    // reputation of 70 fails 500, reaches 60 at index 1 and gives code 2. Below all of them the
    // code stays 1.
    for (std::size_t i = thresholds.size(); i-- > 0;) {
        if (m_Player->GetReputation() < thresholds[i]) continue;
        code = static_cast<int>(i) + 1;
        break;
    }
    const auto key = run.Remark_Content_Datas.find(std::to_string(code));
    return key == run.Remark_Content_Datas.end() ? std::string() : Util::ToLanguageText(key->second);
}

void GameOverUIController::ShowAchievementList() {
    acmRows.clear();
    const auto& reached = GameDataController::Instance().dicACMRecord;
    if (auto game = GameCtrl::instance) game->AddAchievementRows(tfACMContent, acmRows);
    objBtns_ACM.SetActive(!reached.empty());
    objBtns_NoACM.SetActive(reached.empty());
}

// The routine waits letterPause after each letter, so 200 letters take 10 seconds or a little more
// at 0.05. A highlighted value goes in whole in one step, so its colour tags never show half
// typed.
engine::Routine GameOverUIController::TypeTextLine() {
    std::size_t value = 0;
    std::string shown;
    for (const char32_t letter : engine::ToCodePoints(base_str)) {
        if (letter == kMarker) {
            if (value < evaluationList.size()) shown += evaluationList[value++];
        } else {
            shown += engine::FromCodePoints(std::u32string(1, letter));
            Play(SoundType::TextShow);
        }
        base_text.SetText(shown);
        co_await engine::Seconds{letterPause};
    }
    m_typing = 0;
    StoryComplete();
}

void GameOverUIController::StoryComplete() {
    Button_Obj.SetActive(true);
    money_Obj.SetActive(true);
    // The scoring has already counted this life, so 1 means the first. It gets the tutorial in
    // place of the hint.
    if (Save().allRound == 1) {
        ShowOverGuid(0);
    } else if (auto hints = GameHintCtrl::instance) {
        hints->ShowHintText();
    }
    // From here on ShowAllRecord returns at once, which keeps a later double tap from sending a
    // second report.
    tag_ShowAllRecordFinished = true;
    SendMsgToServer(Save().name, GameDataController::Instance().year,
                    engine::TruncToLong(m_Player->gameOverMoney.Get()), Save().m_CurQualifyingMsg.curIntegral);
}

void GameOverUIController::ShowAllRecord() {
    if (tag_ShowAllRecordFinished) return;
    // The id is cleared as it is handed to Stop. Left running, the routine would overwrite the
    // full story and complete the screen again.
    if (m_typing) engine::Runtime::Current().Routines().Stop(std::exchange(m_typing, 0));
    base_text.SetText(evaluation_str);
    StoryComplete();
}

void GameOverUIController::OnScreenTap() {
    t2 = engine::Runtime::Current().UnscaledTime();
    // t1 is -1 until the first tap, which therefore never counts as the second of a pair. Taps at
    // 10.0 and 10.2 are 0.2 apart, under the interval of 0.3, and complete the story.
    if (t1 >= 0 && t2 - t1 < interval) {
        tag_DoubleClick = true;
        ShowAllRecord();
    }
    t1 = t2;
}

void GameOverUIController::SendMsgToServer(const std::string& name, int age, std::int64_t money, int curIntegral) {
    if (auto game = GameCtrl::instance) game->ReportLife(GetGuestId(), name, age, money, curIntegral);
}

std::string GameOverUIController::GetGuestId() { return GameDataController::Instance().GetGuestId(); }

void GameOverUIController::ShowOverGuid(int guid_No) {
    if (guid_No < 0 || guid_No >= static_cast<int>(guid_list.size())) return;
    if (guid_No > 0) guid_list[guid_No - 1]->Recover();
    guid_list[guid_No]->ChangeToGuid();
}

void GameOverUIController::CloseGuid() {
    for (auto* step : guid_list) step->Recover();
}

// Goes through the singletons rather than m_Player, so it does not depend on Init. Clearing
// tag_ShowAllRecordFinished lets the next life complete its story and send its report.
void GameOverUIController::ResetData() {
    Player::Instance().ResetData();
    auto& run = GameDataController::Instance();
    run.tag_sellNotChooseGoods = true;
    run.ResetAllData();
    tag_UpdateRecordPos = false;
    curRecordNum = -1;
    Player::Instance().tag_ShowGoodsMsgYear = true;
    Player::Instance().tag_ShowIncomeMsgYear = true;
    tag_ShowAllRecordFinished = false;
    tag_DoubleClick = false;
    // Set after ResetAllData, so these values stand whatever that call leaves behind.
    run.surplusAddMoney = 5;
    run.getPackRoomTime = 5;
    run.refeshFereTime = 3;
    run.refeshShopTime = 10;
}

void GameOverUIController::LoadMainScene() {
    Play(SoundType::Click);
    ResetData();
    auto& store = *engine::Runtime::Current().GetPorts().prefs;
    if (store.GetInt(kTalentGuideKey, 0) == 0) {
        Global::Instance().tag_talentGuid = true;
        Global::Instance().tag_signIn7Guid = true;
    }
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Main);
    GameDataController::Instance().sceneType = SceneType::Loading;
}

void GameOverUIController::GameOverShare() {
    if (auto game = GameCtrl::instance) game->ShareEndScreen();
}

void GameOverUIController::OnClickDetial() {
    Play(SoundType::Click);
    detial_Obj.SetActive(true);
}

void GameOverUIController::CloseDetial() {
    Play(SoundType::Close);
    detial_Obj.SetActive(false);
}

void GameOverUIController::ClearAllHintRecord() {
    if (auto hints = GameHintCtrl::instance) hints->ClearHintRecord();
}

void GameOverUIController::BeforeShare() {
    // The four are hidden one by one, whichever panel is showing. AfterShare must follow, or the
    // player has no OK button to leave with.
    for (auto* button : {&Ok_Button_ACM, &Share_Button_ACM, &Ok_Button, &Share_Button}) button->SetActive(false);
}

void GameOverUIController::AfterShare() {
    const bool achieved = !GameDataController::Instance().dicACMRecord.empty();
    Ok_Button_ACM.SetActive(achieved);
    Share_Button_ACM.SetActive(achieved);
    Ok_Button.SetActive(!achieved);
    Share_Button.SetActive(!achieved);
}

// --- Scoring ------------------------------------------------------------------------------------------------

void GameOverUIController::CheckUnlockRollIdentity() {
    // Nothing here clears the flag, so a poorer life later does not take the unlock away.
    if (m_Player->GetTotalMoney() >= static_cast<double>(m_Player->unlockRollIdentityMoney))
        Save().tag_unlockRollIdentity = true;
}

std::int32_t GameOverUIController::GetSciencePoint() {
    return SciencePoint(TalentPointList, m_Player->GetTotalMoney(), m_Player->RateForTalentPoint());
}

void GameOverUIController::UpdateLocalSelfData() {
    auto game = GameCtrl::instance;
    LifeFigures life;
    life.totalMoney = m_Player->GetTotalMoney();
    life.totalMoneyMax = m_Player->totalMoneyMax;
    life.reputation = m_Player->GetReputation();
    life.rateForTalentPoint = m_Player->RateForTalentPoint();
    life.adjGetTalentPointUp = m_Player->adjGetTalentPointUp;
    const bool ranked = game && game->RankedLife();
    if (ranked) life.rankedTalentMul = game->RankedTalentMul();
    // The core:: is needed: inside the class the plain name finds this method, not the scoring
    // function.
    const std::int32_t points = core::UpdateLocalSelfData(Save(), TalentPointList, life);
    if (ranked) {
        game->RankedPointsWon(points);
    } else if (points != 0) {
        if (auto hints = GameHintCtrl::instance) hints->ShowScienceTreeInformEventHint(std::to_string(points));
    }
}

void GameOverUIController::SaveCumulationData() {
    auto game = GameCtrl::instance;
    if (game && game->ScenarioIgnoresAchievements()) return;
    auto& save = Save();
    const auto& run = GameDataController::Instance();
    // The counters of the run are added to the totals, so this has to come before ResetData.
    save.cumulationMoney += m_Player->GetTotalMoney();
    save.cumulationReputation += m_Player->GetReputation();
    save.cumulationMeetFere += game ? game->PartnerRollCount() : 0;
    save.collectSalina += run.collectSalina;
    save.sealEearning += run.sealEearning;
    save.expandRoom += run.expandRoom;
    save.buildUpIndustry += run.buildUpIndustry;
    save.industryBrokeDown += run.industryBreakUpTime;
    save.bankBreakUpTime += run.bankBreakUpTime;
    save.upGradeHouse += run.upGradeHouse;
    save.fereIncident += run.fereIncident;
}

}  // namespace core
