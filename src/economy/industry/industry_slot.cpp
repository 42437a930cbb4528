/*
 * Takes one plot through its life: BuildIndustry puts an industry in, NextYear moves it from
 * building to open and then settles its yearly income, and a sale or a failed CheckOpenState
 * empties the plot again. RefreshUI derives the whole view from state and m_data, so code that
 * changes either has to refresh afterwards. The choose, upgrade, support and downgrade clicks
 * change nothing here; they go to the board with the plot's number. The coins run in a loop of
 * their own: OnUpdate counts down and starts the clip, and the clip's end event starts the next
 * countdown.
 */
#include "economy/industry/industry_slot.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/common/clips.h"
#include "economy/common/economy_context.h"
#include "economy/common/format_items.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/links/links.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace economy {

namespace {
/// The words for a loss of one to ten tenths of the value.
constexpr std::array<const char*, 10> kLossWords{"tx_code_01", "tx_code_02", "tx_code_03", "tx_code_04", "tx_code_05",
                                                 "tx_code_06", "tx_code_07", "tx_code_08", "tx_code_09", "tx_code_10"};
}  // namespace

// --- Coins -------------------------------------------------------------------------------------------------

MoneyPour::MoneyPour(Industry_Type_pf& slot) : engine::Panel(&slot, "money_Ani", false), m_Ctrl(&slot) {
    animator.onEvent.Add(
        [this](const std::string& event) {
            if (event == kEventAniPlayOver) AniPlayOver();
            if (event == kEventAniPlaySound) AniPlaySound();
        },
        this);
}

void MoneyPour::PlayAni() {
    // A second start during a pour is dropped, so the clip is not cut short. This relies on
    // AniPlayOver hiding the panel; if it stayed shown, no later pour would start.
    if (IsShown()) return;
    SetActive(true);
    animator.Play(kClipMoneyPour);
}

void MoneyPour::AniPlayOver() {
    // Restarts the slot's countdown. The next pour can only come from a later OnUpdate, when the
    // panel is hidden again.
    if (m_Ctrl) m_Ctrl->EndPlayAni();
    SetActive(false);
}

// --- The slot ----------------------------------------------------------------------------------------------

Industry_Type_pf::Industry_Type_pf(engine::Node* parent, IndustryCtrl& board, int industryNo)
    : engine::Panel(parent, kRowName), industry_No(industryNo), m_IndustryCtrl(board) {
    EnsureEconomyClips();
    WantUpdates();
    Caption(btnChoose, "tx_ui_buildIndustry");
    Caption(btnSup, "tx_ui_supIndustry");
    Caption(btnDown, "tx_ui_downIndustry");
    Caption(btnDetail, "tx_ui_detail");
    Caption(txZhanggui, "tx_ui_noManager");
    btnChoose.onClick.Add([this] { OnClickChoose(); }, this);
    up_Obj.onClick.Add([this] { OnClickUplevel(); }, this);
    btnSup.onClick.Add([this] { OnClickSup(); }, this);
    btnDown.onClick.Add([this] { OnClickDownlevel(); }, this);
    btnDetail.onClick.Add([this] { ShowDetail(); }, this);
    upEffect.industryCanvas = [this]() -> engine::Node* { return &m_IndustryCtrl; };
    // The effect gets pointers to the board's band limits, not copies, so it can follow a change
    // in them. The board must therefore outlive the slot.
    upEffect.pos_top = &board.bandTop;
    upEffect.pos_bom = &board.bandBottom;
    // Sets the counter that PlayUpEffect later reads and raises by one.
    upEffect.Set("bursts", 0.0);
    RefreshUI();
}

void Industry_Type_pf::Init(IndustryCtrl& /*ctrl*/, int no) {
    industry_No = no;
    money_Ani.Init(*this);
    RefreshUI();
}

// Takes ownership of the industry, which must not be null. The price is cur_Value as it stands
// after Init, and maxUp is the industry's own yearly limit plus the run's extra: 5 and 2 give 7.
// CheckState comes before RefreshUI because the view depends on the state.
void Industry_Type_pf::BuildIndustry(std::unique_ptr<IndustryData> t_data) {
    m_data = std::move(t_data);
    m_data->Init();
    Hero().money -= m_data->cur_Value;
    maxUp = m_data->levelMax_Round + core::Global::Instance().industryYearUp_ext;
    CheckState();
    RefreshUI();
}

// An industry with no build time left opens at once, even straight from BuildIndustry; with 2 left
// it stays in Build. Opening also arms the countdown to the first pour of coins.
void Industry_Type_pf::CheckState() {
    if (!m_data) return;
    if (m_data->cur_BuildTime <= 0) {
        state = IndustryState::Open;
        ifRecordTime = true;
    } else {
        state = IndustryState::Build;
    }
}

void Industry_Type_pf::NextYear() {
    if (state == IndustryState::Open) {
        DoNextYear();
    } else if (state == IndustryState::Build) {
        // The turn that finishes the building pays nothing, since only the other branch earns;
        // income starts with the next turn.
        m_data->NextYear();
        CheckState();
    }
    // Needed in every case: DoNextYear may have closed the industry, and CloseAtLossLine does not
    // redraw the plot itself.
    RefreshUI();
}

void Industry_Type_pf::RecordIncome(const std::string& text, double amount) {
    // Reads the name, icon and level from m_data, so it has to run before IndustryClose. Without a
    // hint controller nothing is recorded.
    if (auto* hints = Hints()) hints->RecordIncome(m_data->name, m_data->iconPath, m_data->cur_level, text, amount);
}

// Settles one year of an open industry: draw the income, apply the bonuses, pay, then test whether
// it may stay open. The payment comes before the test, so the last year's loss is still charged to
// the player.
void Industry_Type_pf::DoNextYear() {
    auto& hero = Hero();
    auto& run = core::GameDataController::Instance();
    IncomeDraw draw;
    // With a starting age of 18, this holds in year 19 only.
    draw.firstYear = run.year == hero.initAge + 1;
    draw.warm = run.tag_warm;
    draw.talentBonus = hero.industryIncomeMul_talent;
    draw.bonus1003 = hero.industry1003IncomeMul;
    draw.bonus1008 = hero.industry1008IncomeMul;
    draw.protect = m_IndustryCtrl.ifNeddProtect;
    double income = m_data->GetIncome(draw, engine::CurrentRuntime().Rng());

    double multiplier = 1;
    // The bonuses are added to each other, not multiplied, and they apply to gains alone, so that
    // they never deepen a loss. A draw of 1000 with bonuses of 0.25 and 0.5 becomes 1750.
    if (income > 0) {
        multiplier = 1 + links::S2MulLastYear();
        if (const auto* child = m_data->childEntity.get()) multiplier += links::ChildIndustryCoefficient(*child);
        if (m_data->industryType == core::ChildPropertyType::Farmer) multiplier += hero.adjHouse_1011;
        multiplier += hero.adjFere_3010;
    }
    income = multiplier * income;
    imcomeRecord = income;

    double coefficient = 1;
    if (income <= 0) {
        continueEearningYears = 0;
    } else {
        // The heirloom affects the payment but not imcomeRecord, which is already set: 1750 with a
        // coefficient of 2 pays 3500 while the record stays 1750.
        if (m_IndustryCtrl.tag_Heirloom4009SkillEnable) coefficient = run.HeirloomSkillCoeffient_4009;
        // The streak follows the income before rounding, so an income of 0.4 counts as an earning
        // year although it pays 0.
        continueEearningYears += 1;
        links::Achievement1009(continueEearningYears);
    }
    // Rounds down on both sides of zero: 10.5 pays 10, and -10.5 costs 11.
    const double pay = std::floor(coefficient * income);
    hero.money += pay;
    // A year in the red says what was lost, not an income below nothing.
    RecordIncome(pay < 0 ? TxF("tx_code_IndustryLoss", {Money(-pay)}) : TxF("tx_code_IndustryIncom", {Money(pay)}),
                 pay);

    if (m_data->CheckOpenState(hero.industryBrokenRate)) {
        // Only an industry that stays open moves on to its next year.
        m_data->NextYear();
        return;
    }
    CloseAtLossLine();
}

// Pays back part of the value and empties the plot. The return rate is in percent and sale_K is a
// fraction: 25 and 0.25 make a share of 0.5, so a value of 1001 returns 500. The income record and
// the manager's release must come before IndustryClose, which destroys the data they use.
void Industry_Type_pf::CloseAtLossLine() {
    auto& hero = Hero();
    const double share = hero.industryCloseReturnRate / 100 + static_cast<double>(m_data->sale_K);
    const double back = std::floor(share * m_data->cur_Value);
    hero.money += back;
    const std::string text = FormatPercentItem(Tx("tx_code_IndustryClose"), 0, share);
    RecordIncome(engine::Format(text, {"", Money(back)}), back);
    if (auto* child = m_data->childEntity.get()) {
        Inform(TxF("tx_code_childNoHost", {links::ChildName(*child)}));
        links::ChildGoToWork(*child);
    }
    IndustryClose();
    core::GameDataController::Instance().industryBreakUpTime += 1;
}

void Industry_Type_pf::IndustryClose() {
    state = IndustryState::None;
    hasInit = false;
    // The name is copied because the reset destroys its owner. The board is told last, when the
    // plot is already empty.
    const std::string name = m_data ? m_data->name : std::string();
    m_data.reset();
    m_IndustryCtrl.CloseIndustry(name);
}

void Industry_Type_pf::UpLevel(bool tag_cost) {
    if (!m_data) return;
    // The price is read before the level changes. Without tag_cost the level is free, but the
    // board is still told of the level reached.
    if (tag_cost) Hero().money -= m_data->GetUpCost();
    const int level = m_data->UpLevel();
    m_IndustryCtrl.OnLevelReached(level);
    RefreshUI();
    PlayUpEffect();
    engine::Log().debug("升级产业");
}

void Industry_Type_pf::PlayUpEffect() {
    upEffect.SetActive(true);
    upEffect.Set("bursts", upEffect.Number("bursts") + 1);
    auto& routines = engine::Runtime::Current().Routines();
    // Stops the timer of an earlier burst. Otherwise, with a second upgrade one second after the
    // first, the old timer would hide the new burst after 0.2 seconds.
    routines.StopAll(upEffect);
    routines.Start(upEffect, EndUpEffect(), "industry up effect");
}

engine::Routine Industry_Type_pf::EndUpEffect() {
    co_await engine::Seconds{kUpEffectSeconds};
    upEffect.SetActive(false);
}

void Industry_Type_pf::DownLevel() {
    if (!m_data) return;
    // Paid from the level being given up, so this has to precede DownLevel.
    Hero().money += m_data->GetDownEarn();
    m_data->DownLevel();
    RefreshUI();
}

void Industry_Type_pf::SaleIndustry() {
    if (!m_data) return;
    Hero().money += m_data->GetSaleMoney();
    // The manager hangs on m_data, so it is informed and sent back to work before IndustryClose
    // destroys the industry.
    if (auto* child = m_data->childEntity.get()) {
        Inform(TxF("tx_code_childNoHost", {links::ChildName(*child)}));
        links::ChildGoToWork(*child);
        ShowHintText();
    }
    IndustryClose();
    RefreshUI();
}

void Industry_Type_pf::SupIndustry(double supMoney) {
    if (!m_data) return;
    Hero().money -= supMoney;
    m_data->SupIndustry(supMoney);
    RefreshUI();
}

// --- The view ---------------------------------------------------------------------------------------------------

void Industry_Type_pf::SetFixedTexts() {
    // The icon, name and type are set once per industry. IndustryClose clears the flag, so the
    // next industry on this plot gets its own.
    if (hasInit) return;
    industry_Icon.SetSprite(Img(m_data->iconPath));
    industry_Name.SetText(Tx(m_data->name));
    txType.SetText(GetChildPropertyWord(m_data->industryType));
    hasInit = true;
}

void Industry_Type_pf::RefreshUI() {
    // Both conditions are needed, as the code below reads m_data freely once the plot counts as
    // built. On an empty plot the open and build panels need no change, because their parent is
    // hidden.
    const bool built = state != IndustryState::None && m_data;
    notChoose_Obj.SetActive(!built);
    hasChoose_Obj.SetActive(built);
    bg_Image.SetSprite(bg_sprites[built ? 1 : 0]);
    state_Icon.SetActive(built);
    if (built && state == IndustryState::Open) {
        state_Icon.SetSprite(Img(m_data->open_iconPath));
        open_Obj.SetActive(true);
        buil_Obj.SetActive(false);
        Refesh_OpendUI();
    } else if (built) {
        state_Icon.SetSprite(Img(m_data->build_iconPath));
        open_Obj.SetActive(false);
        buil_Obj.SetActive(true);
        Refesh_BuildUI();
    }
    if (built) UpdateUI_ZhangGui();
    if (built && m_data->childEntity) links::ChildRefreshViews(*m_data->childEntity.get());
}

void Industry_Type_pf::Refesh_BuildUI() {
    SetFixedTexts();
    buildTime_Text.SetText(TxF("tx_code_buildTimeTip", {Digits(m_data->cur_BuildTime)}));
}

void Industry_Type_pf::Refesh_OpendUI() {
    SetFixedTexts();
    value_Text.SetText(TxF("tx_ui_Industry_ValueT", {Money(m_data->cur_Value)}));
    level_Text.SetText(TxF("tx_ui_LevelShow", {Digits(m_data->cur_level)}));
}

// Runs each frame because the player's cash can change without a RefreshUI. Below the level cap
// the button offers an upgrade, or says that this year's upgrades are used up; at the cap it
// disappears.
void Industry_Type_pf::UpdateBtnState() {
    if (state != IndustryState::Open || !m_data) return;
    if (m_data->cur_level < m_data->level_Max) {
        if (m_data->cur_Upleve_Round < maxUp) {
            up_Obj_text.SetText(Tx("code_ui_Indus_Up"));
            Tint(up_Obj, Hero().money >= m_data->GetUpCost());
            up_Obj.SetActive(true);
        } else {
            Tint(up_Obj, false);
            up_Obj_text.SetText(Tx("code_ui_Indus_HasUp"));
        }
        return;
    }
    up_Obj.SetActive(false);
    // An industry at its cap completes the missions that name it; they stop acting once done.
    if (m_data->ID == links::DailyMissionIndustryId())
        links::DailyMissionExecute(links::DailyMissionId(), m_data->level_Max, true);
    links::DailyMissionJudgeAchievement(links::DailyMissionIdOfIndustry(m_data->ID), m_data->level_Max, true);
}

void Industry_Type_pf::UpdateUI_ZhangGui() {
    txZhanggui.SetActive(false);
    imgChildIcon.SetActive(false);
    if (!m_data) return;
    if (const auto* child = m_data->childEntity.get()) {
        imgChildIcon.SetSprite(links::ChildSexIcon(*child));
        imgChildIcon.SetActive(true);
    } else {
        txZhanggui.SetActive(true);
    }
}

std::string Industry_Type_pf::GetChildPropertyWord(core::ChildPropertyType pType) {
    switch (pType) {
        case core::ChildPropertyType::Scholar: return Tx("tx_ui_scholar");
        case core::ChildPropertyType::Farmer: return Tx("tx_ui_farmer");
        case core::ChildPropertyType::Artisan: return Tx("tx_ui_artisan");
        case core::ChildPropertyType::Merchant: return Tx("tx_ui_merchant");
        case core::ChildPropertyType::None: break;
    }
    return {};
}

std::string Industry_Type_pf::GetLossContent(double loss, double value) {
    // The loss is expected as a negative number, and each started tenth counts in full. A loss of
    // -250 on a value of 1000 gives 2.5, rounded up to 3, which picks tx_code_03. A loss of 0
    // gives 0 and -1050 gives 11, and both return an empty text.
    const auto tenths = static_cast<int>(std::ceil(static_cast<float>(loss / value) * -10.0f));
    if (tenths < 1 || tenths > static_cast<int>(kLossWords.size())) return {};
    return Tx(kLossWords[static_cast<std::size_t>(tenths - 1)]);
}

void Industry_Type_pf::EndPlayAni() {
    ifRecordTime = true;
    waitTime = engine::CurrentRuntime().MotionRng().Range(0.0f, kPourPauseMax);
}

void Industry_Type_pf::OnShown() {
    if (!ifRecordTime && state == IndustryState::Open)
        waitTime = engine::CurrentRuntime().MotionRng().Range(0.0f, kPourPauseMax);
}

void Industry_Type_pf::OnUpdate(double deltaTime) {
    if (ifRecordTime) {
        waitTime -= static_cast<float>(deltaTime);
        // The flag is cleared before the clip starts, so the countdown rests during the pour until
        // EndPlayAni sets it again with a random pause of up to two seconds.
        if (waitTime < 0) {
            ifRecordTime = false;
            money_Ani.PlayAni();
        }
    }
    if (state == IndustryState::Open) UpdateBtnState();
}

void Industry_Type_pf::OnClickChoose() {
    m_IndustryCtrl.DoClickChoose(industry_No);
    Play(SoundType::Click);
    ContinueTutorial();
}

void Industry_Type_pf::OnClickUplevel() {
    m_IndustryCtrl.DoClickUp(industry_No);
    Play(SoundType::Click);
}

void Industry_Type_pf::OnClickSup() {
    m_IndustryCtrl.DoClickSup(industry_No);
    Play(SoundType::Click);
}

void Industry_Type_pf::OnClickDownlevel() {
    m_IndustryCtrl.DoClickDown(industry_No);
    Play(SoundType::Click);
}

void Industry_Type_pf::ShowDetail() {
    Play(SoundType::Click);
    m_IndustryCtrl.industryDetail.Init(*this);
}

void Industry_Type_pf::OnClickTru() {
    const auto children = links::Children();
    if (children.empty()) {
        ShowError(Tx("tx_code_noChildSholdMake"));
        return;
    }
    // Having only minors is refused with a message of its own. The click sound plays only when a
    // dialog follows.
    if (std::none_of(children.begin(), children.end(), [](const links::ChildView& c) { return c.adult; })) {
        ShowError(Tx("tx_code_noAdultChild"));
        return;
    }
    Play(SoundType::Click);
    // An industry with a manager opens the change dialog for that child; one without goes straight
    // to choosing a child.
    if (m_data && m_data->childEntity) {
        m_IndustryCtrl.industryChangeHost.Init(*m_data->childEntity.get());
    } else {
        m_IndustryCtrl.industryChangeHost.TurnToChild();
    }
}

}  // namespace economy
