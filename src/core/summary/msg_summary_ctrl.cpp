/*
 * Turns the record lists held by GameHintCtrl into the year-start summary. One template,
 * SummaryBox, serves all five boxes, which differ in their record list, their row type and the
 * function that values a record. MsgSummaryCtrl::UpdateContent lets each box make its rows and
 * empty its list, adds up the totals and picks the money rain from the sum. AddMsg must run before
 * it, or there are no boxes to fill. ResetTag arms the rain, and the next OnShown plays it once.
 */
#include "core/summary/msg_summary_ctrl.h"
#include "core/ui/caption.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

constexpr const char* kRainClip = "moneyRain";
constexpr double kMiddleRainShare = 5;
constexpr double kLargeRainShare = 20;
// In the same order as psMoneyRain, so the 0, 1 or 2 from RainFor picks both the picture and its
// sound.
constexpr SoundType kRainSounds[] = {SoundType::MoneyRain1, SoundType::MoneyRain2, SoundType::MoneyRain3};

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

/// The effect for an income that is this share of total assets, in percent; -1 to keep last year's.
int RainFor(double share) {
    // A limit belongs to the larger effect: 4.9 gives 0, 5 gives 1 and 20 gives 2. NaN, as from 0
    // / 0, fails every comparison and falls through to -1.
    if (share >= 0 && share < kMiddleRainShare) return 0;
    if (share >= kMiddleRainShare && share < kLargeRainShare) return 1;
    if (share >= kLargeRainShare) return 2;
    return -1;  // a negative year, or a share with no meaning
}

/// A box of one record kind, its rows and its rule for the total.
template <class Record, class Row>
class SummaryBox : public MsgSummaryBoxBase {
public:
    using Records = std::vector<Record> GameHintCtrl::*;
    using Total = double (*)(const Record&);

    // records points to a member of GameHintCtrl, not to a list in one object, so a box can be
    // made before Init has found the controller.
    SummaryBox(engine::Node* parent, std::string name, SummaryBoxType kind, std::string titleKey, Records records,
               Total total)
        : MsgSummaryBoxBase(parent, std::move(name), kind, std::move(titleKey)), m_records(records), m_total(total) {}

    engine::List<Row> listItem{&rtContent, "listItem"};

protected:
    // Adds to allIncome without clearing it, and needs a valid hint_Ctrl; UpdateContent sees to
    // both before it calls this.
    bool CreateItem() override {
        const auto& records = hint_Ctrl->*m_records;
        if (records.empty()) return false;
        for (const auto& record : records) {
            listItem.Add(record);
            // A box without a total function, such as the heirlooms', shows its rows and leaves
            // the total at 0.
            if (m_total) allIncome += m_total(record);
        }
        return true;
    }
    void ClearRecords() override { (hint_Ctrl->*m_records).clear(); }
    void ClearRows() override { listItem.Clear(); }

private:
    Records m_records;
    Total m_total;
};

double IncomeOf(const IncomeHintEvent& record) { return record.income; }

/// Spouse and child lines add their value to the year's income only when it is money.
template <class Record>
double MoneyOf(const Record& record) {
    // The two tests together decide the choice: a money line with a value counts in full, while a
    // reputation line or a money line without a value counts 0.
    return record.hintType == SummaryHintType::Money && record.value ? *record.value : 0.0;
}

}  // namespace

// The rows are unnamed: the window lists a node's unnamed children as its rows, in order.
MsgSummaryItem_Income::MsgSummaryItem_Income(engine::Node* parent, const IncomeHintEvent& record)
    : engine::Panel(parent, "") {
    // ImgName and income_name are keys looked up in the current language, and an empty one leaves
    // its widget untouched. textContent and income_type are shown as they come.
    if (!record.ImgName.empty()) icon.SetSprite(Util::ToLanguageImg(record.ImgName));
    txProperty.SetText(record.textContent);
    if (!record.income_name.empty()) tx_Name.SetText(Util::ToLanguageText(record.income_name));
    income_tip.SetText(record.income_type);
}

MsgSummaryItem_Fere::MsgSummaryItem_Fere(engine::Node* parent, const FereHintEvent& record)
    : engine::Panel(parent, "") {
    icon.SetSprite(record.icon);
    txProperty.SetText(record.textContent);
}

MsgSummaryItem_Child::MsgSummaryItem_Child(engine::Node* parent, const ChildHintEvent& record)
    : engine::Panel(parent, "") {
    txContent.SetText(record.strWords);
    // Name and picture come from the life's hub. Without a hub, or a child in the record, the row
    // shows only its words.
    if (auto game = GameCtrl::instance; game && record.entity) {
        txName.SetText(game->ChildName(*record.entity));
        icon.SetSprite(game->ChildIsMale(*record.entity) ? spMale : spFemale);
    }
}

MsgSummaryItem_Heirloom::MsgSummaryItem_Heirloom(engine::Node* parent, const HeirloomHintEvent& record)
    : engine::Panel(parent, "") {
    // The hub fills in the row's widgets; without it, or without an heirloom in the record, the
    // row is left blank.
    if (auto game = GameCtrl::instance; game && record.entity) game->FillHeirloomRow(*this, *record.entity);
}

MsgSummaryBoxBase::MsgSummaryBoxBase(engine::Node* parent, std::string name, SummaryBoxType kind_, std::string titleKey)
    : engine::Panel(parent, std::move(name), false), kind(kind_), m_titleKey(std::move(titleKey)) {}

void MsgSummaryBoxBase::Init() {
    // Looked up once and kept as a plain pointer. If there is no controller at this moment it
    // stays null, and UpdateContent treats the box as empty.
    hint_Ctrl = GameHintCtrl::instance.get();
    player = &Player::Instance();
    txTitle.SetText(Util::ToLanguageText(m_titleKey));
    SetActive(false);
}

void MsgSummaryBoxBase::UpdateContent() {
    // Rows and total of the year before go first, even when the box turns out to be empty now.
    ClearRows();
    allIncome = 0;
    ifHasContent = hint_Ctrl && CreateItem();
    // An empty box reports nothing for this year, so the doubling video never pays an earlier year again.
    SetActive(ifHasContent);
    if (!ifHasContent) return;
    // Adds this year's industry total to what industrySeal already holds; it does not replace it.
    if (kind == SummaryBoxType::Industry) player->industrySeal += allIncome;
    // The records go only after rows and total are made from them. A second UpdateContent without
    // new records would find none, and would clear the rows and hide the box.
    ClearRecords();
}

MsgSummaryCtrl::MsgSummaryCtrl(engine::Node* parent) : engine::Panel(parent, "MsgSummaryCtrl", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    psMoneyRain = {&psMoneyRain1, &psMoneyRain2, &psMoneyRain3};
    SetCaption(btnClose, "tx_ui_ok");
    btnClose.onClick.Add([this] { OnClickClose(); });
}

MsgSummaryCtrl::~MsgSummaryCtrl() = default;

void MsgSummaryCtrl::AddMsg() {
    // A second call would add every box again, so it does nothing once the list is filled.
    if (!listBox.empty()) return;
    const auto add = [this](std::unique_ptr<MsgSummaryBoxBase> box) {
        box->Init();
        // dicBox only borrows the box, and the address is taken before the move. It stays valid
        // when listBox grows, because only the owning pointers move and not the boxes.
        dicBox.insert({box->kind, box.get()});
        listBox.push_back(std::move(box));
    };
    add(std::make_unique<SummaryBox<IncomeHintEvent, MsgSummaryItem_Income>>(
        &rfContent, "MsgSummaryBox_BBC", SummaryBoxType::BBC, "tx_bbc_msgSummaryTitle", &GameHintCtrl::BBCHintList,
        &IncomeOf));
    add(std::make_unique<SummaryBox<IncomeHintEvent, MsgSummaryItem_Income>>(
        &rfContent, "MsgSummaryBox_Income", SummaryBoxType::Industry, "tx_fere_msgSummaryTitle_income",
        &GameHintCtrl::IncomeHintList, &IncomeOf));
    add(std::make_unique<SummaryBox<FereHintEvent, MsgSummaryItem_Fere>>(
        &rfContent, "MsgSummaryBox_Fere", SummaryBoxType::Fere, "tx_fere_msgSummaryTitle_fere",
        &GameHintCtrl::FereHintList, &MoneyOf<FereHintEvent>));
    add(std::make_unique<SummaryBox<ChildHintEvent, MsgSummaryItem_Child>>(
        &rfContent, "MsgSummaryBox_Child", SummaryBoxType::Child, "tx_child_title", &GameHintCtrl::ChildHintList,
        &MoneyOf<ChildHintEvent>));
    // Heirlooms bring in no money, so this box has no function for a total.
    add(std::make_unique<SummaryBox<HeirloomHintEvent, MsgSummaryItem_Heirloom>>(
        &rfContent, "MsgSummaryBox_Heirloom", SummaryBoxType::Heirloom, "tx_ui_knapsackHeirloom",
        &GameHintCtrl::heirloomHintList_Summary, nullptr));
}

void MsgSummaryCtrl::ResetTag() {
    // Lets the next showing play the rain again; without it OnShown returns early.
    tag_updateUI = true;
    rfContent.Set("scroll", 0.0);
}

void MsgSummaryCtrl::UpdateContent() {
    allIncome = 0;
    for (auto& box : listBox) {
        box->UpdateContent();
        if (box->ifHasContent && box->kind != SummaryBoxType::Heirloom) allIncome += box->allIncome;
    }
    UpdateUI();
    // With an income of 30 and total assets of 400 the share is 7.5 percent, which picks effect 1.
    // After a year of loss RainFor gives -1 and the previous choice stands.
    const double share = allIncome / Player::Instance().GetTotalMoney() * 100;
    if (const int rain = RainFor(share); rain >= 0) {
        targetPs = rain;
        rainSoundIndex = rain;
    }
    // targetPs is still -1 if no year so far has given an effect, and must not be used as an index
    // then.
    if (targetPs >= 0) psMoneyRain[targetPs]->SetActive(true);
    // Comes last, so that OnShown finds the total written and the effect chosen and active.
    SetActive(true);
}

void MsgSummaryCtrl::UpdateUI() {
    all_Income_text.SetText(
        engine::Format(Util::ToLanguageText("tx_code_SummaryIncome"), {NumConverFunTool::UnitConverMOB(allIncome)}));
}

// Leaves rows and records alone. Clearing the flags is enough to make AnyContent false, so
// OnClickShow answers with a message and keeps the panel closed.
void MsgSummaryCtrl::CloseSummartMsg() {
    for (auto& box : listBox) {
        box->ifHasContent = false;
        box->allIncome = 0;
    }
}

void MsgSummaryCtrl::OnShown() {
    // Opening the same summary again through OnClickShow stops here, so the rain falls once for
    // each ResetTag.
    if (!tag_updateUI) return;
    tag_updateUI = false;
    engine::Runtime::Current().Routines().Start(*this, PlayEffect(), "money rain");
}

// The layout settles over one frame before the effect starts.
engine::Routine MsgSummaryCtrl::PlayEffect() {
    co_await engine::EndOfFrame{};
    if (targetPs >= 0) psMoneyRain[targetPs]->Play(kRainClip);
    PlayRainSound();
}

void MsgSummaryCtrl::OnHidden() {
    // The effects are switched off with the panel, and only UpdateContent switches one on again.
    for (auto* rain : psMoneyRain) rain->SetActive(false);
}

void MsgSummaryCtrl::PlayRainSound() {
    if (rainSoundIndex >= 0 && rainSoundIndex < 3) Play(kRainSounds[rainSoundIndex]);
}

void MsgSummaryCtrl::OnClickClose() {
    Play(SoundType::Close);
    // The panel is modal, so it is hidden before the message chain and the tutorial get their
    // turn.
    SetActive(false);
    if (auto hints = GameHintCtrl::instance) hints->ShowHintText();
    if (auto game = GameCtrl::instance) game->TutorialShowMaskMessage();
}

bool MsgSummaryCtrl::AnyContent() const {
    for (const auto& box : listBox)
        if (box->ifHasContent) return true;
    return false;
}

void MsgSummaryCtrl::OnClickShow() {
    Play(SoundType::Click);
    // The test looks at the flags from the last UpdateContent, since the records themselves are
    // already consumed. The boxes keep their rows, so showing the panel again needs no rebuilding.
    if (AnyContent()) {
        SetActive(true);
        return;
    }
    if (auto hints = GameHintCtrl::instance) hints->ShowError(Util::ToLanguageText("tx_code_noIncomeEvent"));
    SetActive(false);
}

}  // namespace core
