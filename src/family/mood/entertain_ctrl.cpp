/*
 * Runs the entertainment screen and its pastimes: drinking and talking exchange money for a change
 * of mood, and the bet stakes money for a payout. Opening the screen also brings up the spending
 * menu, from which a panel's Show fixes the price and the possible result. The paying click then
 * works with those stored values, changes the hero's money and mood, and returns to the menu. Each
 * panel keeps its own count of paid uses, which raises its next price until Init resets it.
 */
#include "family/mood/entertain_ctrl.h"

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/mood/entertain_base.h"
#include "family/mood/mood_event_ctrl.h"
#include "family/partners/fere_ps_2000.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

namespace {

// The same limits appear as fixed text in MoodSpendPanel::Show, so a change here needs those
// strings changed too.
constexpr int kDrinkMin = 10, kDrinkMax = 30;
constexpr int kTalkMin = -30, kTalkMax = -10;

void OneLine(const std::string& text) {
    if (auto* hints = life::Hints()) hints->ShowOnce(text);
}

/// Scenario 2 may offer a yearly event after a pastime is paid.
void MaybeMeetDailyEvent() {
    const auto rules = links::Scenario();
    if (!rules.s2_meetDailyEventOccasionally) return;
    // The rate is a percentage: 15 passes on about 15 draws in 100. The strict comparison means
    // that a rate of 0, the default without a scenario controller, never passes.
    if (life::DrawFloat(0, 100) < rules.s2_rateMeetDailyEvent) links::ActDailyEvent(false);
}

}  // namespace

// --- The mood tip and the first greeting ------------------------------------------------------------------------

EntertainTip::EntertainTip(engine::Node* parent) : engine::Panel(parent, "EntertainTip", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnClose.onClick.Add([this] { CloseSelf(); });
}

void EntertainTip::Init(int moodChange, const std::string& tipKey) {
    contentText.SetText(life::Text(tipKey));
    // A minus sign comes with the number itself, so only the plus is added: 12 shows as "+12", -12
    // as "-12" and 0 as "+0".
    result_mood.SetText((moodChange >= 0 ? "+" : "") + std::to_string(moodChange));
    bg_img.Set("negative", moodChange < 0);
    SetActive(true);
}

void EntertainTip::CloseSelf() {
    SetActive(false);
    life::Play(SoundType::Close);
    // Closing this tip also moves the chain on, which the first greeting's close button does not
    // do.
    life::ContinueChain();
}

EntertainmentHint_FirstIn::EntertainmentHint_FirstIn(engine::Node* parent)
    : engine::Panel(parent, "EntertainmentHint_FirstIn", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

void EntertainmentHint_FirstIn::Show(const std::string& text) {
    txContent.SetText(text);
    SetActive(true);
}

// --- Drinking and talking ----------------------------------------------------------------------------------------

MoodSpendPanel::MoodSpendPanel(engine::Node* parent, std::string name, bool drinking)
    : engine::Panel(parent, std::move(name), false), m_drinking(drinking) {
    // Over the spending menu, which is made after the pastimes and would otherwise take taps through it.
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnCost.onClick.Add([this] { OnClickCost(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
}

// A count of 0 brings the price back to the table's base value.
void MoodSpendPanel::Init() {
    count = 0;
    moodValue = 0;
}

// The mood change is drawn when the panel opens, not when the player pays, and OnClickCost applies
// exactly this stored value. Opening the panel again draws a new one, but the price moves only
// with the count of paid uses.
void MoodSpendPanel::Show() {
    const auto& base = EntertainBaseDBModel::Row();
    costMoney = m_drinking ? base.CalcuteDrinkCost(count) : base.CalcuteTalkCost(count);
    moodValue = m_drinking ? life::Draw(kDrinkMin, kDrinkMax) : life::Draw(kTalkMin, kTalkMax);
    content_text.SetText(life::Text(m_drinking ? "drink_1001" : "talkwill_1001"));
    cost_text.SetText(NumConverFunTool::UnitConverMOB(costMoney));
    mood_text.SetText(m_drinking ? "10 ~ 30" : "-30 ~ -10");
    SetActive(true);
}

void MoodSpendPanel::OnClickCost() {
    auto& hero = life::Hero();
    // Returns before anything is charged or counted, and leaves the panel open.
    if (hero.money < costMoney) {
        OneLine(life::Text("tx_code_NotEnoughMoney_tip"));
        life::Play(SoundType::ClickFail);
        links::ShowSpendMenu();
        return;
    }
    hero.money = hero.money - costMoney;
    // Comes after the charge, so a pastime the hero cannot afford never leads to an event.
    MaybeMeetDailyEvent();
    hero.ChangeMood(moodValue);
    count += 1;
    SetActive(false);
    // Raised before the partners' appearance checks below, so what they read from the hero already
    // includes this pastime.
    hero.entertainCount = hero.entertainCount + 1;
    // ChangeMood receives the raw value, while the tip shows it scaled by the hero's factor and
    // rounded: 20 with a factor of 1.5 is shown as +30.
    const int shown = engine::RoundToInt(hero.AdjMoodChange() * moodValue);
    auto* screen = life::Entertain();
    auto* dating = life::Dating();
    if (m_drinking) {
        life::Play(SoundType::DrinkSanhua);
        if (dating && dating->ferePs_2001) dating->ferePs_2001->CheckAppearCondition();
        if (screen) screen->m_tip.Init(shown, "tx_code_drink_rs");
    } else {
        if (screen) screen->m_tip.Init(shown, "tx_code_talk_rs");
        if (dating && dating->ferePs_2003) dating->ferePs_2003->CheckAppearCondition();
        life::Play(SoundType::BurnedIncense);
    }
    links::ShowSpendMenu();
}

void MoodSpendPanel::OnClickClose() {
    life::Play(SoundType::Close);
    SetActive(false);
    links::ShowSpendMenu();
}

// --- The cockfight bet -----------------------------------------------------------------------------------------

BetCtrl::BetCtrl(engine::Node* parent) : engine::Panel(parent, "BetCtrl", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnCost.onClick.Add([this] { OnClickCost(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void BetCtrl::Init() {
    count = 0;
    winValue = 0;
    costMoney = 0;
    allWinValue = 0;
}

void BetCtrl::Show() {
    // Checked on every Show, so a scenario ban stops the panel before it sets a price.
    if (links::Scenario().s1_banBet) {
        life::Queue(life::Text("tx_ui_drama_funtionBanned"), SoundType::PopTab);
        life::ContinueChain();
        return;
    }
    const auto& base = EntertainBaseDBModel::Row();
    const double price = base.CalcuteBetCost(count);
    // The banquet reward removes only the stake. The payout below still uses the full price, so
    // with a price of 200 and a betWinP of 2 the hero pays 0 and can win 400.
    costMoney = life::Hero().isFinishedBanquetSkill_2002 ? 0 : price;
    winValue = base.CalcuteBetWin(price);
    content_text.SetText(life::Text("code_bet_coent"));
    cost_text.SetText(NumConverFunTool::UnitConverMOB(costMoney));
    win_text.SetText(NumConverFunTool::UnitConverMOB(winValue));
    SetActive(true);
}

void BetCtrl::OnClickCost() {
    auto& hero = life::Hero();
    if (hero.money < costMoney) {
        OneLine(life::Text("tx_code_NotEnoughMoney_tip"));
        life::Play(SoundType::Click);
        links::ShowSpendMenu();
        return;
    }
    hero.money = hero.money - costMoney;
    MaybeMeetDailyEvent();
    count += 1;
    // Uses up the free bet whether it is won or lost. It must be cleared before the Show call at
    // the end, which reads the flag to price the next bet.
    hero.isFinishedBanquetSkill_2002 = false;
    const bool won = EntertainBaseDBModel::Row().CalcuteWhetherWin();
    const auto* moods = life::Moods();
    // The draw is made even when the reward guarantees the win, and any win uses up the reward,
    // including one the draw would have given anyway. A loss can only happen while the flag is
    // off.
    if (won || hero.isFinishedBanquetSkill_5003) {
        hero.isFinishedBanquetSkill_5003 = false;
        hero.money = hero.money + winValue;
        allWinValue += winValue;
        // The constants stand in when no mood controller exists, so the bet still moves the mood.
        hero.ChangeMood(moods ? moods->fightChickenWin : MoodEventCtrl::kFightChickenWin);
        // Adds the net gain, while allWinValue takes the whole payout: a stake of 100 that wins
        // 180 adds 80 here and 180 there. The losing branch touches neither.
        hero.betMoney += winValue - costMoney;
        OneLine(engine::Format(life::Text("tx_code_winbetTip"), {NumConverFunTool::UnitConverMOB(winValue)}));
        life::Play(SoundType::BetWin);
    } else {
        hero.ChangeMood(moods ? moods->fightChickenLose : MoodEventCtrl::kFightChickenLose);
        OneLine(life::Text("tx_code_losebetTip"));
        life::Play(SoundType::Click);
    }
    // Prices the next bet with the raised count and keeps the panel open, unlike drinking and
    // talking, which close after payment.
    Show();
    links::ShowSpendMenu();
}

void BetCtrl::OnClickClose() {
    life::Play(SoundType::Close);
    SetActive(false);
    links::ShowSpendMenu();
}

// --- The screen ------------------------------------------------------------------------------------------------------

EntertainCtrl::EntertainCtrl(engine::Node* parent) : engine::Panel(parent, "EntertainCtrl", false) {
    SetModal(true);
    btnDate.onClick.Add([this] {
        life::Play(SoundType::Click);
        // Opening the dates counts as having seen the news, so the mark goes before the list is
        // shown.
        HideDateRedPoint();
        dateCtrl.Show();
    });
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        OnCloseEntertain();
    });
    WantUpdates();
}

void EntertainCtrl::Init() {
    InitActivities();
    links::SpendCtrlInit(*this);
    dateCtrl.Init(*this);
}

// The economy's SpendInit also calls this on its own, which puts all three prices back to their
// base without setting up the menu or the dates again.
void EntertainCtrl::InitActivities() {
    drink.Init();
    talk.Init();
    bet.Init();
}

void EntertainCtrl::OnClickEntertain() {
    const auto rules = links::Scenario();
    // Either scenario's ban is enough, and the refusal comes before the screen or the menu is
    // shown.
    if (rules.s3_banEnterment || rules.s4_banEnterment) {
        life::Queue(life::Text("tx_ui_drama_funtionBanned"), SoundType::PopTab);
        life::ContinueChain();
        return;
    }
    // In this mood state the player gets the hint about it and the screen stays closed.
    if (life::Hero().moodState == core::MoodState::Boom) {
        if (auto* hints = life::Hints()) hints->ShowMoodBoomTime();
        life::ContinueChain();
        return;
    }
    SetActive(true);
    links::ShowSpendMenu();
    Set("liftMood", true);
    // The flag is cleared only when the greeting is really shown. If the rules suppress it, it
    // remains due for a later visit.
    if (tag_firstIn && !rules.ignoreEntertainTip) {
        tag_firstIn = false;
        life::Play(SoundType::Click);
        // Without a banquet controller the greeting still appears, with empty guest names.
        const auto* banquets = life::Banquets();
        entertainmentHint_FirstIn.Show(
            engine::Format(life::Text("tx_code_entertainmentFirstIn"),
                           {banquets ? banquets->GuestName(BanquetType::SameLevel) : std::string(),
                            banquets ? banquets->GuestName(BanquetType::HighLevel) : std::string()}));
    }
}

// Hides the panels directly, because their own close handlers would play a sound and bring the
// spending menu back.
void EntertainCtrl::CloseActivities() {
    drink.SetActive(false);
    talk.SetActive(false);
    bet.SetActive(false);
}

void EntertainCtrl::OnCloseEntertain() {
    SetActive(false);
    CloseActivities();
    // The menu is hidden separately, as it is not one of the panels that CloseActivities handles.
    links::HideSpendMenu();
    Set("liftMood", false);
}

void EntertainCtrl::ShowDateRedPoint() {
    // No mark is set during a first play.
    if (!life::FirstPlay()) objRedPoint_date.SetActive(true);
}

void EntertainCtrl::HideDateRedPoint() { objRedPoint_date.SetActive(false); }

void EntertainCtrl::OnUpdate(double /*deltaTime*/) {
    // The money line is left alone until the game has started, then rewritten on each update, so
    // spending and winnings show without a call from the panels.
    if (!core::Global::Instance().isGameStart) return;
    money_text.SetText(engine::Format(life::Text("tx_code_MoneyTip"), {CommonTools::NumToChinese(life::Hero().money)}));
}

}  // namespace family
