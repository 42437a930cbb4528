/*
 * Runs the weather scenario, in which a yearly change of weather and a hoard of one good both move
 * goods prices. The season keeps the current weather as a pointer into its own copy of the rows;
 * NextYear moves it along a weighted jump, applies its effects and then checks the warehouse. The
 * message tab reads curEvent, stockpileGoodID and the price factors whenever it is redrawn and
 * keeps no prices of its own. The warning panel records that the player went over the price limit
 * and asks for the result.
 */
#include "events/scenarios/drama_season_s4.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/closed_tabs.h"
#include "events/scenarios/drama_ctrl.h"

namespace events {

namespace {

constexpr int kStartMood = 50;
constexpr double kLeastShownFactor = 0.001;

std::string FactorText(double factor) {
    // The floor keeps a tiny factor from being shown as zero: 0.0004 appears as 0.001. The stored
    // factor isn't touched. Above the floor, 1.23456 becomes 1234.56, rounds to 1235 and appears
    // as 1.235.
    const double shown = std::max(factor, kLeastShownFactor);
    // Three decimals, a half going to the even neighbour.
    return engine::FormatDouble(static_cast<double>(engine::RoundToLong(shown * 1000)) / 1000) + Tx("tx_code_bei");
}

}  // namespace

// --- Rows of the message tab --------------------------------------------------------------------------------

DramaGameMsgTabItem_S4_Good::DramaGameMsgTabItem_S4_Good(engine::Node* parent) : engine::Panel(parent, "") {}

void DramaGameMsgTabItem_S4_Good::Init(const DramaGoodData_S4& effect) {
    dramaGoodData_S4 = effect;
    UpdateUI();
}

void DramaGameMsgTabItem_S4_Good::UpdateUI() {
    icon.SetSprite(neighbours::GoodIcon(dramaGoodData_S4.targetID));
    txMul.SetText("X" + engine::FormatDouble(dramaGoodData_S4.ifeValue) + Tx("tx_code_bei"));
}

DramaGameMsgTabItem_S4_GoodMul::DramaGameMsgTabItem_S4_GoodMul(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name)) {}

void DramaGameMsgTabItem_S4_GoodMul::Init(int goodID) {
    m_goodID = goodID;
    icon.SetSprite(neighbours::GoodIcon(goodID));
    UpdateUI();
}

void DramaGameMsgTabItem_S4_GoodMul::UpdateUI() {
    const double* factor = neighbours::GoodPriceFactor(m_goodID);
    // A good without a price factor is shown as times 1, an unchanged price.
    txMul.SetText(FactorText(factor ? *factor : 1.0));
}

// --- The message tab -------------------------------------------------------------------------------------------

DramaGameMsgTab_S4::DramaGameMsgTab_S4(engine::Node* parent, DramaSeason_S4& season)
    : engine::Panel(parent, "dramaGameMsgTab_S4", false), dramaSeason_s4(season) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_dramaWeatherTitle");
    // The rows are made here without a good; Init gives each its own from kFactorGoods at the same
    // index, so the two lists must match in length and order.
    for (std::size_t i = 0; i < listItem_GoodMul.size(); ++i)
        listItem_GoodMul[i] =
            std::make_unique<DramaGameMsgTabItem_S4_GoodMul>(&objGoodMul, "goodMul" + std::to_string(i));
    Caption(btnTip, "tx_ui_dramaTip");
    btnTip.onClick.Set([this] { dramaSeason_s4.ShowTip(); });
    btnClose.onClick.Set([this] { Close(); });
}

void DramaGameMsgTab_S4::Init() {
    for (std::size_t i = 0; i < listItem_GoodMul.size(); ++i) listItem_GoodMul[i]->Init(kFactorGoods[i]);
}

void DramaGameMsgTab_S4::Show() {
    // The tab is redrawn before it appears, since weather and prices may have changed while it was
    // closed.
    UpdateUI();
    Play(SoundType::Click);
    SetActive(true);
}

void DramaGameMsgTab_S4::UpdateUI() {
    const DramaSeasonData_S4_Events* weather = dramaSeason_s4.curEvent;
    // Both labels are hidden and the old effects removed first, because only one label is switched
    // on again, and none when there is no weather.
    txEvent.SetActive(false);
    txEvent_noChange.SetActive(false);
    tfContent_event.Clear();
    if (weather) {
        // A weather without price effects has its text in the no-change label, and the loop below
        // adds no rows.
        engine::Label& text = weather->listGood.empty() ? txEvent_noChange : txEvent;
        text.SetText(Tx(weather->des));
        text.SetActive(true);
        for (const auto& effect : weather->listGood) tfContent_event.Add().Init(effect);
    }
    // Zero means that nothing is hoarded.
    const int hoarded = dramaSeason_s4.stockpileGoodID;
    const auto* hoarding = hoarded ? DramaSeasonData_S4_GoodsDBModel::Instance().Find(hoarded) : nullptr;
    objGood.SetActive(hoarded != 0);
    if (hoarded != 0) {
        tfContent_good.Clear();
        // A hoarded good without a table row still gets its line of text, just without effects
        // beneath it.
        if (hoarding)
            for (const auto& effect : hoarding->listGood) tfContent_good.Add().Init(effect);
        txGood.SetText(TxF("tx_code_stockpile", {neighbours::GoodName(hoarded)}) + "\n");
    }
    txGoodMul.SetText(Tx("tx_code_dramaCurGoodPrice_s4"));
    for (auto& row : listItem_GoodMul) row->UpdateUI();
}

void DramaGameMsgTab_S4::Close() {
    SetActive(false);
    Play(SoundType::Close);
    ShowHintText();
}

// --- The price-limit warning ---------------------------------------------------------------------------------

DramaBuyGoodWarning_s4::DramaBuyGoodWarning_s4(engine::Node* parent, DramaSeason_S4& owner)
    : engine::Panel(parent, "dramaBuyGoodWarning_S4", false), season(owner) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_dramaWarningTitle");
    Caption(btnBuy, "tx_ui_dramaBuyAnyway");
    Caption(btnCancel, "tx_ui_dramaCancel");
    btnBuy.onClick.Set([this] { Buy(); });
    btnCancel.onClick.Set([this] { Cancel(); });
}

void DramaBuyGoodWarning_s4::Show() {
    Play(SoundType::Click);
    txContent.SetText(TxF("tx_code_dramaPriceLimit_s4", {Money(season.borderGoodMaxPrice)}));
    SetActive(true);
}

void DramaBuyGoodWarning_s4::Buy() {
    Play(SoundType::Click);
    // The flag is set before the result is asked for, so that it already holds while the result is
    // worked out. Cancel leaves it alone.
    season.tag_resultPriceOverLimit = true;
    SetActive(false);
    neighbours::ShowScenarioResult(false);
}

void DramaBuyGoodWarning_s4::Cancel() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- The season ---------------------------------------------------------------------------------------------

DramaSeason_S4::DramaSeason_S4(engine::Node* parent) : DramaSeasonBase(parent, "dramaSeason_S4", Drama_Season::S4) {}

void DramaSeason_S4::CopyWeatherRows() {
    dicEvents.clear();
    // The pointer refers to an entry of the map just emptied, so it is dropped along with it.
    curEvent = nullptr;
    const auto& rows = DramaSeasonData_S4_EventsDBModel::Instance().GetList();
    for (const auto& row : rows) dicEvents[row.ID] = row;
    // The first root row in file order becomes the starting weather. The pointer is taken from the
    // map and not from the table list, as in JumpEvent. Without a root row it stays null, and
    // GetJumpID then returns 0.
    for (const auto& row : rows) {
        if (!row.tag_root) continue;
        curEvent = &dicEvents[row.ID];
        break;
    }
}

void DramaSeason_S4::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    if (tabCtrl_normal_system) {
        BanTabs(*tabCtrl_normal_system, {TabType_Normal::Company});
        tabCtrl_normal_system->ShowTargetTab(TabType_Normal::Martket);
    }
    Run().year = kStartAge;
    auto& hero = Hero();
    hero.year_Max = kRetireAge;
    core::GameCtrl* hub = Hub();
    if (hub) hub->UpdateUI_Age();
    // The hero starts with goods in place of money: the amount asked for is the full warehouse
    // capacity, and the cash is set to zero right after.
    neighbours::GiveGoodsFree(kStartGood, hero.item_MaxCount);
    hero.money = 0.0;
    hero.mood = kStartMood;
    if (hub) {
        hub->UpdateUI_AssetLv();
        hub->CheckBBC();
    }
    neighbours::RebuildPartnerLists();
    // The factor rows need their goods before the tab is first redrawn.
    dramaGameMsgTab_S4.Init();
    tag_showHoardHint = true;
    SetIntroduction(true);
    if (hub && hub->m_systemController) hub->m_systemController->ShowTargetTab(TabType_Normal::Martket);
}

void DramaSeason_S4::NextYear() {
    const auto& run = Run();
    if (!run.tag_actDrama || run.drama_season != Drama_Season::S4) return;
    // The weather acts on prices first and the hoard second, so a good touched by both gets both
    // effects in the same year.
    JumpEvent();
    CheckMoreThanHalf();
}

// Draws the next weather by weight, using a number between 0 and the total weight of the current
// row. Returns 0 when there is no weather or no jump fits. The first violent weather drawn also
// brings a one-time warning.
int DramaSeason_S4::GetJumpID() {
    if (!curEvent) return 0;
    const float r = engine::Runtime::Current().Rng().Range(0.0f, curEvent->allWeight);
    const DramaEventData_S4* jump = curEvent->PickJump(r);
    if (!jump) return 0;
    const bool violent =
        std::find(kViolentWeathers.begin(), kViolentWeathers.end(), jump->targetID) != kViolentWeathers.end();
    if (tag_showViolentWeatherHint && violent) {
        // Cleared at the first warning, so later violent weathers come without one.
        tag_showViolentWeatherHint = false;
        Inform(Tx("tx_code_firstWeather"), SoundType::PopTab, core::HintType_GameOther::Default_Left);
    }
    return jump->targetID;
}

void DramaSeason_S4::JumpEvent() {
    const int next = GetJumpID();
    const auto found = dicEvents.find(next);
    // The table gives every jump a weather; a missing one keeps the current weather.
    if (found == dicEvents.end()) return;
    curEvent = &found->second;
    // The effects are applied on every jump found, even if it leads back to the same weather.
    ActIfe(curEvent->listGood);
}

void DramaSeason_S4::ActIfe(const std::vector<DramaGoodData_S4>& effects) {
    // Weather and hoarding both change prices through here; the lambda finds the factor belonging
    // to a good's ID.
    ApplyPriceEffects(effects, [](int goodID) { return neighbours::GoodPriceFactor(goodID); });
}

void DramaSeason_S4::CheckMoreThanHalf() {
    // Computed as a fraction so that an odd capacity isn't cut down: with 401 places the half is
    // 200.5, so 201 pieces count as a hoard and 200 don't.
    const double half = static_cast<double>(Hero().item_MaxCount) * 0.5;
    int hoarded = 0;
    for (const auto& lot : neighbours::WarehouseLots()) {
        // Exactly half is not enough. Each lot is measured by itself, and the first one over the
        // limit ends the search.
        if (static_cast<double>(lot.count) <= half) continue;
        hoarded = lot.goodID;
        break;
    }
    // The effects are applied anew in each year the hoard lasts, provided the good has both a
    // price factor and a table row.
    if (hoarded != 0 && neighbours::GoodPriceFactor(hoarded)) {
        if (const auto* row = DramaSeasonData_S4_GoodsDBModel::Instance().Find(hoarded)) ActIfe(row->listGood);
    }
    // Stored even when it is 0, so that a hoard sold off disappears from the message tab.
    stockpileGoodID = hoarded;
}

void DramaSeason_S4::ShowMsgTab() { dramaGameMsgTab_S4.Show(); }

}  // namespace events
