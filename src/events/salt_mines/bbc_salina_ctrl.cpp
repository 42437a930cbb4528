/*
 * Runs the mines of a life, from setup through yearly income to buying and selling. DoInit creates
 * the mine data, owned by m_mines, and one button per mine that refers to it. Income settles the
 * owned mines at the current price and risk, and NextYear then replaces both and moves every mine
 * on. A button changes its mine's data and redraws through UpdateUI, while money for a deal moves
 * in BuyEvent and SaleEvent.
 */
#include "events/salt_mines/bbc_salina_ctrl.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/mood_amounts.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/summary_records.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/salt_mines/salina_statics.h"
#include "events/scenarios/drama_ctrl.h"
#include "foundation/save/local_self_json_data.h"

namespace events {

namespace {

constexpr int kMissionWorkedDry = 1044;
constexpr int kMissionSealedFirstYear = 1045;
constexpr int kBanquetFreeExtractions = 5004;

engine::Random& Rng() { return engine::Runtime::Current().Rng(); }

// Takes a pointer to a member, so one helper serves both the gain and the loss; without a hub it
// uses the default amounts.
int MoodOf(int core::MoodAmounts::*amount) {
    static const core::MoodAmounts kDefaults;
    const core::GameCtrl* hub = Hub();
    return hub ? hub->MoodAmountsOfLife().*amount : kDefaults.*amount;
}

void RecordMineLine(const std::string& text, double amount, const std::string& type) {
    if (auto* hints = Hints()) hints->RecordBBC(core::IncomeHintEvent(text, amount), BBCState::Mine, type);
}

}  // namespace

bool BBC_SalinaCtrl::KeepsMines() { return CurrentRules().tag_s3_banSealSalina; }

double BBC_SalinaCtrl::RebuyFactor() {
    const DramaCtrl* drama = DramaCtrl::instance.get();
    return drama ? drama->dramaSeason_S3.mulSealSalina : DramaSeason_S3::kDefaultMulSealSalina;
}

// --- A mine's button ------------------------------------------------------------------------------------

BBC_Salina::BBC_Salina(engine::Node* parent, BBC_SalinaCtrl& ctrl, SalinaData& data)
    : engine::Button(parent, ""), m_controller(ctrl), m_SalinaData(data) {
    close_state_Obj.SetSprite("ui/padlock");
    // The selected mine's name takes the colour of its caption text; the names come from the table.
    name_Text.SetRich(true);
    onClick.Set([this] { ShowDetail(); });
    UpdateUI();
}

// Settles one year of an owned mine: the risk roll comes first, and only a mine that escapes it
// yields money. The result feeds the page's total, and a hit gives 0.
double BBC_Salina::Income(int price) {
    SalinaData& mine = m_SalinaData;
    if (mine.m_SalinaExploitStats == SalinaExploitStats::state_05)
        if (auto* drama = DramaCtrl::instance.get()) drama->dramaSeason_S1.ActSkill(DramaSeason_S1_Task::task1001);
    const SalinaRiskContext context{Hero().adjSalinaRiskRate_fere3009, Run().tag_warm, &m_controller.warmCal};
    // Kept because RiskEvent can change m_state; the mood loss applies only if the state really
    // changed.
    const SalinaStats before = mine.m_state;
    const bool hit = mine.RiskEvent(m_controller.risk, mine.needProtect, m_controller.rules, context, Rng(),
                                    BBC_SalinaCtrl::KeepsMines());
    // Protection lasts for one roll. It is cleared on both paths, and the banquet branch below
    // sets it again while extractions remain.
    mine.needProtect = false;
    if (hit) {
        // A hit that picked an event has shut or sealed the mine.
        if (mine.m_state != before) Run().nextYearMoodSum += MoodOf(&core::MoodAmounts::salinaSub);
        if (!mine.m_SalinaEvent) return 0;
        if (mine.m_state == SalinaStats::close) {
            if (mine.isFirstYear) neighbours::DailyMission(kMissionSealedFirstYear);
            m_controller.FirstCloseRecord(*this);
            // The sound waits in this flag until the mine is looked at as the selected one, in
            // UpdateUI or ShowDetail.
            mine.needPCloseSoubnd = true;
        }
        RecordMineLine(mine.m_SalinaEvent->event_description, 0, mine.name);
        UpdateUI();
        return 0;
    }
    double bonus = 0;
    if (const auto* drama = DramaCtrl::instance.get()) bonus = drama->dramaSeason_S2.mul_lastYear;
    // The bonus is a fraction: 0.25 turns a yield of 1000 into 1250. Without a drama controller it
    // stays 0.
    const double yield = mine.Income(price, m_controller.rules, Rng()) * (1 + bonus);
    auto& hero = Hero();
    hero.money = hero.money + yield;
    // A count of 3 covers three incomes: it drops to 2 and 1 with protection renewed, then to 0
    // with it off. These incomes skip the mood gain, the streak, the spent check and the end of
    // the first year.
    if (mine.BanquetSkill_5004Count > 0) {
        mine.BanquetSkill_5004Count -= 1;
        mine.needProtect = mine.BanquetSkill_5004Count >= 1;
    } else {
        if (yield > 0) Run().nextYearMoodSum += MoodOf(&core::MoodAmounts::salinaAdd);
        if (const auto streak = mine.UpdateHighRiskStreak()) neighbours::Achievement1011(*streak);
        if (mine.MarkSpent()) {
            Run().collectSalina += 1;
            neighbours::DailyMission(kMissionWorkedDry);
        }
        mine.isFirstYear = false;
    }
    UpdateUI();
    // The hero was paid the exact yield; only the reported figure is rounded down, so 1000.6 is
    // paid and 1000 returned.
    return std::floor(yield);
}

void BBC_Salina::NextYear(int newPrice) {
    if (m_SalinaData.NextYear(newPrice, m_controller.rules, BBC_SalinaCtrl::KeepsMines()))
        Inform(TxF("tx_code_notBannerSakina", {m_SalinaData.name}), SoundType::PopTab);
    UpdateUI();
}

void BBC_Salina::BuySuccess() {
    m_SalinaData.ifhasBuy = true;
    m_SalinaData.tag_buy = true;
    m_SalinaData.m_state = SalinaStats::normal;
    m_SalinaData.ChangeState(SalinaExploitStats::state_03);
    UpdateUI();
}

// Clears ifhasBuy but leaves tag_buy set, so after a sale the two flags differ.
void BBC_Salina::SaleSuccess() {
    m_SalinaData.ifhasBuy = false;
    m_SalinaData.m_state = SalinaStats::normal;
    m_SalinaData.ChangeState(SalinaExploitStats::state_01);
    UpdateUI();
}

// Reopens an owned, sealed mine. False means that it did not qualify and nothing was changed.
bool BBC_Salina::BanquetSkill_3003() {
    if (!m_SalinaData.ifhasBuy || m_SalinaData.m_state != SalinaStats::close) return false;
    m_SalinaData.m_state = SalinaStats::normal;
    m_SalinaData.ChangeState(SalinaExploitStats::state_03);
    UpdateUI();
    neighbours::SetBanquetAwardName(m_SalinaData.name);
    return true;
}

void BBC_Salina::BanquetSkill_5004() {
    if (!m_SalinaData.ifhasBuy) return;
    m_SalinaData.BanquetSkill_5004Count = engine::RoundToInt(neighbours::BanquetAwardValue(kBanquetFreeExtractions));
    // Set here as well, since Income renews the protection only after a roll and the first one
    // would otherwise go without.
    m_SalinaData.needProtect = true;
}

void BBC_Salina::UpdateUI() {
    const SalinaData& mine = m_SalinaData;
    bg_Image.SetSprite(mine.m_state == SalinaStats::close ? spSealed : spWell);
    name_Text.SetText(TxF("tx_salinaColor_01", {mine.name}));
    Set("owned", mine.ifhasBuy);
    // A set detailEvent is what marks the mine as selected. The plain name colour written above is
    // then replaced by SelectedLook.
    Set("selected", static_cast<bool>(detailEvent));
    if (detailEvent) {
        // The flag is cleared as the sound plays, so each sealing is heard once; while the button
        // is not shown it stays pending.
        if (IsShown() && m_SalinaData.needPCloseSoubnd) {
            Play(SoundType::SailClose);
            m_SalinaData.needPCloseSoubnd = false;
        }
        SelectedLook();
        detailEvent();
    }
    // The padlock covers both banned and sealed mines, whereas the sealed background is for sealed
    // ones alone.
    close_state_Obj.SetActive(mine.m_state == SalinaStats::banned || mine.m_state == SalinaStats::close);
}

void BBC_Salina::SelectedLook() {
    Set("selected", true);
    name_Text.SetText(TxF("tx_salinaColor_02", {m_SalinaData.name}));
}

void BBC_Salina::ShowDetail() {
    m_controller.ShowSalinaDetail(*this);
    SelectedLook();
    if (m_SalinaData.needPCloseSoubnd) {
        Play(SoundType::SailClose);
        m_SalinaData.needPCloseSoubnd = false;
    }
    Play(SoundType::Click);
}

// Selects a mine without a click: no sound is played and a pending sealing sound stays pending.
void BBC_Salina::AutoShowDetail() {
    m_controller.ShowSalinaDetail(*this);
    SelectedLook();
}

void BBC_Salina::CancleButtonState() {
    // Dropping the callback matters as much as the colour: otherwise the next UpdateUI would mark
    // this mine as selected again.
    detailEvent = nullptr;
    Set("selected", false);
    name_Text.SetText(TxF("tx_salinaColor_01", {m_SalinaData.name}));
}

// --- The page ----------------------------------------------------------------------------------------------

BBC_SalinaCtrl::BBC_SalinaCtrl(engine::Node* parent) : engine::Panel(parent, "m_SalinaCtrl") {}

void BBC_SalinaCtrl::Init() { DoInit(); }

void BBC_SalinaCtrl::DoInit() {
    isFirst = true;
    isFirstClose = true;
    warmCal = 0;
    salina_Detail.SetActive(false);
    // Setup can run again for a new life, so the old mines go first. Rules and the name list must
    // then be ready before the loop, which uses both for every mine.
    ResetSalina();
    auto& statics = SalinaStatics::Instance();
    rules = statics.Rules();
    statics.nameList.StartLife();
    for (const auto& row : statics.SalinaData_List()) {
        auto mine = std::make_unique<SalinaData>(SalinaData::CopyOf(row, rules));
        mine->Init(rules, statics.nameList, Rng());
        // The reference stays good after the move below, because moving a unique_ptr, or growing
        // the vector, leaves the mine itself in place.
        SalinaData& data = *mine;
        m_mines.push_back(std::move(mine));
        m_SalinaList.push_back(&parent_Transform.Add(*this, data));
    }
    if (!m_SalinaList.empty()) m_SalinaList.front()->AutoShowDetail();
    price = rules.config.P_money;
    risk = rules.GetCoalMineRisk(Rng());
    UpdateHeader();
}

void BBC_SalinaCtrl::ResetSalina() {
    // Buttons hold references to the data in m_mines, so they are cleared before the mines they
    // refer to.
    parent_Transform.Clear();
    m_SalinaList.clear();
    m_mines.clear();
}

void BBC_SalinaCtrl::UpdateHeader() {
    price_Text.SetText(std::to_string(price));
    risk_coal_Text.SetText(GetRiskDescribe(risk));
}

// Besides returning the text it colours the risk image. The colours run from very low to very
// high, so CommonRiskLevel has to give 0 to 4.
std::string BBC_SalinaCtrl::GetRiskDescribe(int value) {
    const std::array<const std::string*, 5> colours{&cl_veryLow, &cl_low, &cl_mid, &cl_high, &cl_veryHigh};
    risk_coal_Image.SetColor(*colours[static_cast<std::size_t>(CommonRiskLevel(value))]);
    return Tx(CommonRiskKey(value));
}

// Adds up the rounded yields: 1200.7, a hit and 300.2 make 1200 + 0 + 300 = 1500. One summary line
// is written, and none when the total is 0.
void BBC_SalinaCtrl::Income() {
    double total = 0;
    for (BBC_Salina* mine : m_SalinaList)
        if (mine->GetIfhasBuy()) total += mine->Income(price);
    if (total > 0) RecordMineLine(TxF("tx_code_MineIncomTip", {Money(total)}), total, Tx("tx_summary_IncomeTip"));
}

void BBC_SalinaCtrl::NextYear() {
    // The new price grows out of the old one and must be drawn before the loop, which hands it to
    // every mine, owned or not.
    price = rules.NextYearPrice(price, Rng());
    risk = rules.GetCoalMineRisk(Rng());
    for (BBC_Salina* mine : m_SalinaList) mine->NextYear(price);
    UpdateHeader();
}

// Sealed mines count for nothing here, but banned ones keep their value; GetOwnCount below
// includes both.
std::int64_t BBC_SalinaCtrl::GetTotalMoney() const {
    std::int64_t total = 0;
    for (const auto& mine : m_mines)
        if (mine->ifhasBuy && mine->m_state != SalinaStats::close) total += mine->coalMine_value;
    return total;
}

int BBC_SalinaCtrl::GetOwnCount() const {
    int count = 0;
    for (const auto& mine : m_mines)
        if (mine->ifhasBuy) ++count;
    return count;
}

void BBC_SalinaCtrl::BuySalinaEvent(BBC_Salina& mine) {
    // Under the rule of KeepsMines an owned mine may be bought again, so the refusal applies only
    // without it.
    if (mine.GetIfhasBuy() && !KeepsMines()) {
        m_Tip.Init(TipType::Cocal_HasBuy);
        return;
    }
    m_Deal.Init(mine, DealType::buy);
    // The click comes later, when the button may be gone, so the handler holds a Ref and does
    // nothing once it is empty.
    m_Deal.buyButton.onClick.Set([this, target = engine::Ref<BBC_Salina>(mine)] {
        if (!target) return;
        BuyEvent(*target);
        Play(SoundType::Click);
    });
}

void BBC_SalinaCtrl::SaleSalinaEvent(BBC_Salina& mine) {
    if (!mine.GetIfhasBuy()) {
        m_Tip.Init(TipType::DontHave);
        return;
    }
    m_Deal.Init(mine, DealType::sale);
    m_Deal.saleButton.onClick.Set([this, target = engine::Ref<BBC_Salina>(mine)] {
        if (!target) return;
        SaleEvent(*target);
        Play(SoundType::Click);
    });
}

void BBC_SalinaCtrl::BuyEvent(BBC_Salina& mine) {
    const std::int64_t cost = mine.GetData().PurchasePrice(KeepsMines(), RebuyFactor());
    auto& hero = Hero();
    // Money equal to the cost is enough: 500 buys a mine of 500 and leaves 0. A refusal closes the
    // deal before the tip appears.
    if (hero.money < static_cast<double>(cost)) {
        m_Deal.SetActive(false);
        m_Tip.Init(TipType::NotEnoughMoney);
        return;
    }
    hero.money = hero.money - static_cast<double>(cost);
    Play(SoundType::CostMoney);
    OwnWithoutPayment(mine);
}

// Shared by a paid purchase and banquet skill 4004, so a free mine also counts for the life's
// record, its tally and the achievement.
void BBC_SalinaCtrl::OwnWithoutPayment(BBC_Salina& mine) {
    mine.BuySuccess();
    if (isFirst) {
        FirstBuyRecord(mine);
        isFirst = false;
        // The very first mine of the player's first life is spared its first risk roll.
        if (Save().allRound == 0) mine.GetData().needProtect = true;
    }
    m_Deal.SetActive(false);
    Run().bugSalina += 1;
    neighbours::Achievement1008();
    ShowHintText();
}

void BBC_SalinaCtrl::BanquetSkill_4004(BBC_Salina& mine) { OwnWithoutPayment(mine); }

void BBC_SalinaCtrl::SaleEvent(BBC_Salina& mine) {
    auto& hero = Hero();
    // The value is added before SaleSuccess changes the mine's state, so the hero gets what it was
    // worth while owned.
    hero.money = hero.money + static_cast<double>(mine.GetData().coalMine_value);
    Play(SoundType::AddMoney);
    mine.SaleSuccess();
    m_Deal.SetActive(false);
}

void BBC_SalinaCtrl::ShowSalinaDetail(BBC_Salina& mine) {
    // The other buttons are released first, which leaves at most one mine tied to the detail view.
    CancleButtonsState(mine);
    salina_Detail.Init(*this, mine);
}

void BBC_SalinaCtrl::CancleButtonsState(BBC_Salina& except) {
    for (BBC_Salina* mine : m_SalinaList)
        if (mine != &except) mine->CancleButtonState();
}

void BBC_SalinaCtrl::FirstBuyRecord(BBC_Salina& mine) {
    Hero().addPlayerRecord(TxF("tx_code_BuyMineRecord", {std::to_string(Age()), mine.GetData().name}));
    ShowHintText();
}

void BBC_SalinaCtrl::FirstCloseRecord(BBC_Salina& mine) {
    // This check sits inside the method, as every sealing calls it; the first purchase is checked
    // by its caller instead. DoInit resets both flags for a new life.
    if (!isFirstClose) return;
    Hero().addPlayerRecord(TxF("tx_code_CloseMineRecord", {std::to_string(Age()), mine.GetData().name}));
    isFirstClose = false;
}

}  // namespace events
