// The year turn: one tap on the next-year button ages the hero by a year and runs every feature's yearly
// step in a fixed order; at the retirement age it leads to the offer of five more years, to the
// confirmation and to the end of the life.
#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/retire/before_game_over.h"
#include "core/retire/ensure_game_over.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

#include <utility>

namespace core {
namespace {

constexpr double kBusinessPanelAssets = 1e8;
/// The business panel is first offered at this age, the first of a life.
constexpr int kBusinessPanelAge = 20;
constexpr int kReunionEvery = 10;
constexpr int kExtraYears = 5;

}  // namespace

void GameCtrl::OnClickNextYear() {
    auto& run = GameDataController::Instance();
    const int age = run.year;
    const int retirementAge = m_Player->year_Max;
    ShowGoodsTip(false);
    if (age == retirementAge && !ifChosead && !tag_keepAge) {
        ReachRetirementAge();
        return;
    }
    if (tag_keepAge) {
        // An heirloom kept the age: the year runs, the age stays.
        tag_keepAge = false;
        objKeepAgeNextyear.SetActive(false);
        ResetAgeMarks();
    } else {
        run.year += 1;
    }
    maxYera_UI.SetText(std::to_string(retirementAge));
    m_Player->UpdateLastTotalMoney();
    if (run.year > retirementAge) {
        PassRetirementAge(retirementAge);
        return;
    }
    RunNormalYear(retirementAge);
}

// Every feature's year, in exactly this order: later steps read what earlier ones changed.
void GameCtrl::RunNormalYear(int retirementAge) {
    TutorialMarketStep();
    if (std::exchange(hintCtrl->tag_SetChildName, false)) hintCtrl->GetPregnentFere();
    ScenarioYearHooks();
    ResetPerYearFlags();
    FireHeirloomSkill(3003);
    MoodEvents();
    ChildrenYear();
    HouseSkillsYear();
    if (!ExtraAppointmentEventForEveryYear.Empty()) ExtraAppointmentEventForEveryYear();
    MarketReroll();
    WarehouseViewUpdate();
    m_Player->UpdatePackTotalMoney(true);
    m_Player->UpdateDuration();
    IndustriesYear();
    SaltMineIncome();
    BankYear();
    ArmyYear();
    SaltMinesNextYear();
    FireHeirloomSkill(4003);
    m_Player->UpdateMoodBoomStateTime();
    ChildUpkeep();
    YearlyRandomEvent();
    if (!MoodBannedByScenario()) YearEndMood();
    CheckBBC();
    UpdateUI_AssetLv();
    // The chain opens with the year-start summary that the steps above have filled.
    hintCtrl->ShowHintText();
    yera_UI.SetText(std::to_string(GameDataController::Instance().year));
    maxYera_UI.SetText(std::to_string(retirementAge));
    m_Player->RecordByTotalMoney();
    YearAchievements();
    m_Player->ClearFereLoveTime();
    if (RankedLife()) RankedRivalsYear();
}

void GameCtrl::ResetPerYearFlags() {
    ResetFeatureYearFlags();
    ResetVideoOffersForTheYear();
    GameDataController::Instance().tag_fere3007ChooseSkill = false;
    m_Player->tag_idleAbout = false;
    m_Player->tag_ShowGoodsMsgYear = true;
    m_Player->tag_ShowIncomeMsgYear = true;
    GameDataController::Instance().tag_sealEearning = true;
    GameDataController::Instance().tag_heirloomSkillEnable3003 = true;
}

// The year's mood: from goods, industries, partner incidents and the change of total assets, applied at once.
void GameCtrl::YearEndMood() {
    m_Player->CalGoodsChangeMood();
    m_Player->CalIndustryValueChangeMood();
    PartnerIncidents();
    m_Player->UpdateCurrentTotalMoney();
    m_Player->GetLastMoodOnNextYear();
}

void GameCtrl::ReachRetirementAge() {
    if (ScenarioGameOverDirectly()) {
        if (objEnsureGameoverTab) objEnsureGameoverTab->Show();
        return;
    }
    if (beforeGameOver_UI) beforeGameOver_UI->Show();
    ifChosead = true;
}

// The age went past the retirement age, which happens only after the offer: no yearly step runs.
void GameCtrl::PassRetirementAge(int retirementAge) {
    GameDataController::Instance().year = retirementAge;
    UpdateUI_Age();
    m_Player->RecordByTotalMoney();
    // A confirmed retirement comes first, whatever extension was taken: a ranked player who declined
    // the extension and confirmed goes on to the end, not back to the offer.
    if (tag_sureRetire) {
        if (RankedLife() && !RankedRivalsAllRetired()) return;
        GameOver();
        return;
    }
    if (!tag_sureADTab) {
        if (beforeGameOver_UI) beforeGameOver_UI->Show();
        return;
    }
    if (IsShwoChallengeHint()) {
        hintCtrl->ShowChallengeHint();
    } else if (objEnsureGameoverTab) {
        objEnsureGameoverTab->Show();
    }
}

bool GameCtrl::IsShwoChallengeHint() {
    if (!isCanShowChallengeHint || ScenarioBansChallenge()) return false;
    const auto target = ChallengeTarget();
    if (!target || m_Player->GetTotalMoney() < *target) return false;
    isCanShowChallengeHint = false;
    return true;
}

void GameCtrl::SetCanShowChallengeHint() {
    if (!ChallengePlaying()) isCanShowChallengeHint = true;
}

void GameCtrl::GameOver() {
    if (GameDataController::Instance().year == m_Player->year_Max) RankedPlayedFullGame();
    EndLife();
}

void GameCtrl::AheadRetired() {
    SoundCtrl::instance().Play(SoundType::Click);
    EndLife();
}

// A life ends once, however many of its ways are taken: it is scored when its end screen opens.
void GameCtrl::EndLife() {
    if (m_lifeEnded) return;
    m_lifeEnded = true;
    m_Player->gameOverMoney = m_Player->GetTotalMoney();
    GameDataController::Instance().GameOver();
    if (m_GameOverUIController) m_GameOverUIController->SetGameoverMsg();
    WarehouseViewEmpty();
}

void GameCtrl::HasAD() {
    tag_sureADTab = true;
    OnClickNextYear();
    notAD_Obj.SetActive(false);
}

void GameCtrl::NotAD() { notAD_Obj.SetActive(true); }

void GameCtrl::DelayRetired() {
    m_Player->AddMaxYear(kExtraYears);
    OnClickNextYear();
}

void GameCtrl::LoadMainScene() {
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Main);
    GameDataController::Instance().sceneType = SceneType::Loading;
}

void GameCtrl::CheckBBC() {
    const bool open = m_Player->GetTotalMoney() >= kBusinessPanelAssets && !openBBC && !canshowBBC;
    if (open) {
        showBBC = canshowBBC = true;
        hintCtrl->ShowBBCOpenHint(Util::ToLanguageText("tx_code_openBBC"), true, true);
        objBBCRed.SetActive(true);
    }
    if (GameDataController::Instance().year == kBusinessPanelAge && !openBBC && !showBBC) {
        hintCtrl->ShowBBCOpenHint(Util::ToLanguageText("tx_code_canShowBBC"), true, true);
        showBBC = true;
    } else if (!open) {
        DoShowBBC();
    }
}

void GameCtrl::DoShowBBC() {
    // The look follows the sex of the partners that the life offers.
    const auto& sprites = PlayerPrfsTools::PlayData().fereSex == Sex::Male ? bbc_SpritesList_male : bbc_SpritesList;
    objBBCImg.SetSprite(sprites[showBBC ? 1 : 0]);
    objBBCBtn.SetInteractable(showBBC);
}

void GameCtrl::CheckClassmatesReunion() {
    const int age = GameDataController::Instance().year;
    if (age % kReunionEvery == 0 && age != kBusinessPanelAge) hintCtrl->ShowClassmatesReunion();
}

std::string GameCtrl::RecognizeMoney(double money) {
    if (money > 1e10) return "百亿+";
    if (money > 1e9) return "十亿-百亿";
    if (money > 1e8) return "亿-十亿";
    if (money > 1e7) return "千万-亿";
    if (money > 1e6) return "百万-千万";
    return "百万以下";
}

void GameCtrl::ShowGoodsTip(bool ifShow) { objGoodsRed.SetActive(ifShow && !WarehousePanelOpen()); }

}  // namespace core
