/*
 * Shows a drawn event, takes the player's answer and applies its effects. Init fills the choice
 * page, Answer pays the chosen record and either ends the event or lets GetResult draw one of two
 * results, and Close ends the result page. Weight changes are applied at each stage to the life's
 * shared copies. An event owed by the banquet skill is asked for only once the current one is
 * finished, because it reuses this panel and replaces curData.
 */
#include "events/yearly_event/daily_event_show.h"

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "events/yearly_event/daily_event_words.h"

namespace events {

namespace {

constexpr int kPartner2006 = 2006;

// Gives the effect texts the same raises that ActDefault_Result applies, so the words shown match
// what the hero gets.
EffectRaises HeroRaises() {
    const auto& hero = Hero();
    return {hero.adjFere_2006, hero.AdjDailyEventReputationUp()};
}

std::string Trimmed(const std::string& text) { return std::string(engine::TrimView(text)); }

}  // namespace

DailyEventShow::DailyEventShow(engine::Node* parent, DailyEventCtrl& ctrl)
    : engine::Panel(parent, "dailyEventShow", false), dailyEventCtrl(ctrl) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_dailyEventTitle");
    Caption(btnClose, "tx_ui_dailyEventClose");
    btnYes.onClick.Set([this] { Yes(); });
    btnNo.onClick.Set([this] { No(); });
    btnClose.onClick.Set([this] { Close(); });
}

void DailyEventShow::Init(DailyEventData& event) {
    btnYes.SetActive(true);
    btnNo.SetActive(true);
    objChoose.SetActive(true);
    objResult.SetActive(false);
    // Has to be set before the weight change and the two FillAnswer calls, which all read curData.
    curData = &event;
    // Marking comes before the event's own weight changes, so the refill test sees the weights as
    // they were at the draw.
    if (DailyEventPool* pool = dailyEventCtrl.Pool(event.sectionType)) pool->MarkShown(event);
    ActWeightChange(DailyEventDataWeiChangeType::EventSelf);
    // Each kind of event has its scene (a night fire, a flood, rats in the ledgers); the picture table
    // names it by the event's ID.
    imgVignette.SetSprite(Img("event_" + std::to_string(event.ID)));
    txContent_event.SetText(TxToHero(event.content_event));
    FillAnswer(true);
    FillAnswer(false);
}

void DailyEventShow::FillAnswer(bool yes) {
    const DailyEventChooseAndResultBase& record = yes ? curData->CRBase_Y : curData->CRBase_N;
    engine::Button& button = yes ? btnYes : btnNo;
    engine::Label& label = yes ? txContent_yes : txContent_no;
    engine::Label& line = yes ? txContent_yesPropertyBt : txContent_noPropertyBt;
    engine::Label& second = yes ? txContent_yesPropertySf : txContent_noPropertySf;
    const std::string answer = Trimmed(TxToHero(record.contentSelf));
    // An answer without text is not offered: its button and effect lines are hidden. Init switches
    // both buttons on again for the next event.
    if (answer.empty()) {
        button.SetActive(false);
        line.SetActive(false);
        second.SetActive(false);
        return;
    }
    // The outer trim drops the joining space when either half is empty, so two empty halves give
    // an empty line.
    const std::string words =
        Trimmed(Trimmed(GetDefaultPropertyWord_Choice(record, HeroRaises())) + " " + Trimmed(record.GetSpecialWord()));
    // Both effect texts follow the line, so an empty line leaves no earlier event's words behind.
    line.SetActive(!words.empty());
    second.SetActive(!words.empty());
    line.SetText(words);
    second.SetText(words);
    label.SetText(answer);
}

void DailyEventShow::Answer(bool yes) {
    Play(SoundType::ChooseEvent);
    if (!curData) return;
    DailyEventData& event = *curData;
    // In this mood the choice has no effect: no money, mood, reputation or weights change and no
    // result is drawn.
    if (Hero().moodState == MoodState::Boom) {
        if (auto* hints = Hints()) hints->ShowMoodBoomTime();
        CheckFere2006Appear();
        ShowHintText();
        AddDramaS2Hint();
        SetActive(false);
        return;
    }
    CheckFere2006Appear();
    DailyEventChooseAndResultBase& record = yes ? event.CRBase_Y : event.CRBase_N;
    if (record.skill) record.skill(event);
    // A refused payment has already closed the panel and asked for an owed event, so only the S2
    // hint remains.
    if (!ActDefault_Choose(record)) {
        AddDramaS2Hint();
        return;
    }
    // Must precede AskOwedEvent, which can point curData at another event and should draw with the
    // new weights.
    ActWeightChange(yes ? DailyEventDataWeiChangeType::Y : DailyEventDataWeiChangeType::N);
    // Without a result the event ends here; otherwise the panel stays open and the owed event
    // waits for Close.
    if (!(yes ? event.tag_hasResult_Yes() : event.tag_hasResult_No())) {
        SetActive(false);
        AskOwedEvent();
        AddDramaS2Hint();
        ShowHintText();
        return;
    }
    GetResult(yes);
    AddDramaS2Hint();
}

// Returns false, with nothing applied, when the hero cannot pay. With 50 in cash a cost of 50 is
// accepted and one of 80 is refused.
bool DailyEventShow::ActDefault_Choose(const DailyEventChooseAndResultBase& record) {
    auto& hero = Hero();
    const double money = record.Money(hero.adjFere_2006);
    // Only a loss that the cash cannot cover is refused: a gain is always welcome, even in debt.
    if (money < 0 && hero.money + money < 0) {
        ShowCashNotEnough();
        AskOwedEvent();
        ShowHintText();
        SetActive(false);
        return false;
    }
    ActDefault_Result(record);
    return true;
}

// Serves answers and results alike and makes no cash check, so a drawn result's loss is applied
// whatever the hero holds. With a raise of 0.2, a gain of 100 becomes 120 while a loss of 100
// stays 100.
void DailyEventShow::ActDefault_Result(const DailyEventChooseAndResultBase& record) {
    auto& hero = Hero();
    hero.money = hero.money + record.Money(hero.adjFere_2006);
    hero.ChangeMood(record.mood);
    hero.ChangeReputation(RaisedReputation(record.reputation, hero.AdjDailyEventReputationUp()));
}

void DailyEventShow::GetResult(bool yes) {
    DailyEventData& event = *curData;
    const int draw = engine::Runtime::Current().Rng().Range(0, 100);
    // Only the first result's rate decides; the second takes what is left, so a rate of 30 is
    // shown as 30 or as 70.
    const float rate = yes ? event.bingoRate_YesOne() : event.bingoRate_NoOne();
    const bool one = static_cast<float>(draw) <= rate;
    using Type = DailyEventDataWeiChangeType;
    const Type type = yes ? (one ? Type::Y1 : Type::Y2) : (one ? Type::N1 : Type::N2);
    DailyEventChooseAndResultBase& record = event.Record(type);
    ActWeightChange(type);
    if (record.skill) record.skill(event);
    ActDefault_Result(record);

    txContent_resultTitlte.SetText(Tx(one ? "tx_code_ResultOne" : "tx_code_ResultTwo"));
    txContent_resltRate.SetText(TxF("tx_code_ResultRateDaily", {engine::FormatFloat(one ? rate : 100 - rate)}));
    txContent_result.SetText(TxToHero(record.contentSelf));
    std::string effects = GetDefaultPropertyWord_Result(record, HeroRaises());
    const std::string special = Trimmed(record.GetSpecialWord());
    if (!special.empty()) effects += "\n" + special;
    txContent_resultProperty.SetText(effects);
    objChoose.SetActive(false);
    objResult.SetActive(true);
}

void DailyEventShow::ActWeightChange(DailyEventDataWeiChangeType type) {
    if (!curData) return;
    // Find gives null for an event this life does not have, such as one banned in S2, and its
    // change is skipped. Changes add up over the life, and a weight pushed below 0 takes its event
    // out of the draw until it rises again.
    ChangeWeight(curData->Relations(type), [this](int id) { return dailyEventCtrl.Find(id); });
}

void DailyEventShow::AddDramaS2Hint() {
    auto* drama = DramaCtrl::instance.get();
    // Does nothing unless a scenario is present and makes the daily event compulsory.
    if (!drama || !drama->tag_s2_mustMeetDailyEvent) return;
    drama->dramaSeason_S2.PlusSumLuck();
    drama->dramaSeason_S2.UpdateUI();
    drama->dramaSeason_S2.AddIncreseHint();
}

void DailyEventShow::CheckFere2006Appear() { neighbours::PartnerAppearCheck(kPartner2006); }

void DailyEventShow::AskOwedEvent() {
    auto& hero = Hero();
    if (hero.finishedBanquetSkill_2003 <= 0) return;
    // Spent before the request, so an owed event is used up even if a ban or an empty pool stops
    // it. With two owed, the second waits for the end of the first.
    hero.finishedBanquetSkill_2003 -= 1;
    dailyEventCtrl.ActDailyEvent(true);
}

void DailyEventShow::Close() {
    Play(SoundType::Close);
    // Hidden before the request, since a new event fills this same panel.
    SetActive(false);
    AskOwedEvent();
    ShowHintText();
}

}  // namespace events
