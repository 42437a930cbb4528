/*
 * Sells extra warehouse places for cash, at a price that depends on the present capacity. Show
 * takes the capacity, the places already filled in the current hundred (c_count), the places left
 * to buy in it (m_count) and the price per place; the typing, sliding and buying handlers all work
 * from these. Field and slider are kept in step through the setters that do not notify, so that
 * neither handler sets off the other. Show has to run before each purchase, because the price is
 * not worked out again here.
 */
#include "economy/warehouse/buy_pack_room.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/common/typed_amount.h"
#include "economy/links/links.h"
#include "economy/warehouse/goods_pack.h"
#include "engine/numbers.h"

namespace economy {

namespace {
constexpr std::int64_t kLastHundredFrom = 9900;
constexpr std::int64_t kLastHundredTo = 9999;
}  // namespace

BuyPackRoom::BuyPackRoom(engine::Node* parent) : engine::Panel(parent, "BuyPackRoom", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_expandPack");
    Caption(buy_Btn, "tx_ui_buy");
    Caption(close_Btn, "tx_ui_cancel");
    m_Input_UI.SetContent(engine::InputField::Content::IntegerNumber);
    slider_UI.SetWholeNumbers(true);
    m_Input_UI.onEndEdit.Add([this](const std::string& text) { OnEndEdit(text); }, this);
    slider_UI.onValueChanged.Add([this](float value) { sliderValueChangeEvent(value); }, this);
    buy_Btn.onClick.Add([this] { OnClickBuy(); }, this);
    ad_Button.onClick.Add([this] { OnClickAD(); }, this);
    close_Btn.onClick.Add([this] { OnClickClose(); }, this);
}

// The integer division makes the price a step that doubles with each full hundred. With kHundred
// at 100, a capacity of 250 counts as 2 hundreds and costs twice the base price per place.
double BuyPackRoom::UnitPrice(std::int64_t capacity) {
    const auto hundreds = static_cast<float>(capacity / kHundred);
    return static_cast<double>(static_cast<float>(kBasePrice) * std::pow(2.0f, hundreds - 1.0f));
}

// Between 9900 and 9999 the slider ends one place short, so a purchase stops at 9999. With
// kHundred at 100, a capacity of 9950 leaves 49 places to buy.
std::int64_t BuyPackRoom::SliderMax(std::int64_t capacity) {
    return capacity >= kLastHundredFrom && capacity <= kLastHundredTo ? kHundred - 1 : kHundred;
}

void BuyPackRoom::Show() {
    const auto& hero = Hero();
    UpdateADState();
    m_Input_UI.SetTextWithoutNotify("0");
    const std::int64_t capacity = hero.item_MaxCount;
    const std::int64_t sliderMax = SliderMax(capacity);
    c_count = capacity % kHundred;
    // A purchase reaches at most the end of the current hundred, so one price holds for all of its
    // places: at a capacity of 250, 50 places can be bought before the price doubles at 300.
    m_count = sliderMax - c_count;
    slider_UI.SetRange(0, static_cast<float>(sliderMax));
    slider_UI.SetValueWithoutNotify(static_cast<float>(c_count));
    perPackPrice = UnitPrice(capacity);
    m_Hint_UI.SetText(Tx("tx_code_defaultBuyPack"));
    // The tint asks for the cash for a single place, since no amount has been chosen yet.
    Tint(buy_Btn, hero.money >= perPackPrice);
    SetActive(true);
}

void BuyPackRoom::UpdateADState() {
    const int left = core::GameDataController::Instance().getPackRoomTime;
    txLeftADTime.SetText(TxF("tx_code_addPackroomLeftTime", {Digits(left)}));
    ad_Button.SetActive(left > 0 && PastFirstLife());
}

void BuyPackRoom::ShowCost(double units) {
    m_Hint_UI.SetText(TxF("tx_code_costBuyPack", {Money(units * perPackPrice)}));
}

void BuyPackRoom::OnEndEdit(const std::string& text) {
    double units = std::floor(ReadTypedFraction(text.empty() ? "0" : text, static_cast<double>(m_count)));
    // Typing is bounded as sliding and buying are, by the cash and to whole places, so that the field,
    // the slider and the cost all name the purchase that the buy button makes.
    const double cash = Hero().money;
    // With 700 in cash and a price of 200, a typed 5 would cost 1000 and is cut to 3.
    if (cash < units * perPackPrice) units = std::floor(cash / perPackPrice);
    if (units < 0) units = 0;
    if (units > static_cast<double>(m_count)) units = static_cast<double>(m_count);
    m_Input_UI.SetTextWithoutNotify(engine::FormatDouble(units));
    // The slider counts from the start of the hundred, so the places already owned are added: 3
    // bought on top of 50 put it at 53.
    slider_UI.SetValueWithoutNotify(static_cast<float>(engine::RoundToLong(units + static_cast<double>(c_count))));
    ShowCost(units);
}

void BuyPackRoom::sliderValueChangeEvent(float value) {
    auto v = static_cast<std::int64_t>(std::floor(value));
    if (v <= c_count) {
        slider_UI.SetValueWithoutNotify(static_cast<float>(c_count));
        return;
    }
    const double cash = Hero().money;
    // The cash limits only the new places, so the owned ones are taken off for the cost and added
    // back to the slider position.
    if (cash < static_cast<double>(v - c_count) * perPackPrice) v = engine::FloorToLong(cash / perPackPrice) + c_count;
    if (v < c_count) v = c_count;
    slider_UI.SetValueWithoutNotify(static_cast<float>(v));
    m_Input_UI.SetTextWithoutNotify(Digits(v - c_count));
    ShowCost(static_cast<double>(v - c_count));
}

void BuyPackRoom::OnClickBuy() {
    auto& hero = Hero();
    const double units = std::floor(ReadTypedFraction(m_Input_UI.Text(), static_cast<double>(m_count)));
    // Not affording even one place is told apart from choosing too many: the first names the price
    // of a place, the second reports a lack of cash.
    if (hero.money < perPackPrice) {
        ShowError(TxF("tx_code_costPerPack", {Money(perPackPrice)}));
        SetActive(false);
        Play(SoundType::ClickFail);
        return;
    }
    if (hero.money < units * perPackPrice) {
        Play(SoundType::ClickFail);
        ShowCashNotEnough();
        ShowHintText();
    } else {
        Play(SoundType::CostMoney);
        hero.BuyPackRoom(units, perPackPrice);
        // The run's tally of bought places grows along with the hero's capacity, and the warehouse
        // count is then redrawn if the warehouse panel exists.
        core::GameDataController::Instance().expandRoom += units;
        if (auto* hub = Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePackCount();
    }
    SetActive(false);
}

void BuyPackRoom::OnClickAD() {
    Play(SoundType::Click);
    links::ShowPackRoomVideo();
}

void BuyPackRoom::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace economy
