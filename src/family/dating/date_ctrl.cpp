/*
 * Runs the dating panel: it decides which partners of this life can appear, deals them out as
 * cards and sells rolls that reveal one. Init comes first; it fills dicFere, which owns the
 * partner copies, drops those ruled out, and then builds the lists that refer to them.
 * CreateFereItem lays out the cards, mostly masked until SwitchItem uncovers them. A paid roll
 * passes from ShowRollFereAskTab to Sure_RollFere, which takes the cash and settles hit or miss,
 * and on to RollFere, which picks by weight. A change to listFactRollFere must be followed by
 * CalAllRollWeight and OrderFactRollPersonByASC, since the pick relies on their rates.
 */
#include "family/dating/date_ctrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_person_data.h"
#include "family/partners/fere_ps_1000.h"
#include "family/partners/fere_ps_2000.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace family {

namespace {

constexpr const char* kBtnNormal = "img_out_fereBtn_normal";
constexpr const char* kBtnDisabled = "img_out_fereBtn_disable";
constexpr const char* kBtnClip = "FereBtn";
constexpr const char* kAdClip = "ADAppearAni";
constexpr const char* kWhite = "#FFFFFFFF";

// One preference per partner: 3004 gives hookUnlockFereFirstAppear3004. A value of 1 means its
// guaranteed first appearance is used up.
std::string FirstAppearKey(int fereId) { return "hookUnlockFereFirstAppear" + std::to_string(fereId); }

bool HookRewardClaimed(int rewardId) {
    const auto& record = PlayerPrfsTools::PlayData().hookReward.rewardRecord;
    return std::find(record.begin(), record.end(), rewardId) != record.end();
}

// Compares by address, not by id, and sweeps out empty references on the way.
template <class List>
void EraseRef(List& list, const FerePersonBase& fere) {
    std::erase_if(list, [&fere](const auto& ref) { return ref.get() == &fere || !ref; });
}

template <class List>
bool HoldsRef(const List& list, const FerePersonBase& fere) {
    return std::any_of(list.begin(), list.end(), [&fere](const auto& ref) { return ref.get() == &fere; });
}

}  // namespace

DateCtrl::DateCtrl(engine::Node* parent) : engine::Panel(parent, "DateCtrl", false) {
    SetModal(true);
    roll_btn.onClick.Add([this] { ShowRollFereAskTab(); });
    btnRollSure.onClick.Add([this] { Sure_RollFere(); });
    btnRollCancel.onClick.Add([this] {
        life::Play(SoundType::Close);
        objRollFereAskTab.SetActive(false);
    });
    ad_Refesh.onClick.Add([this] { OnClickADRefeshFere(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    objRollFereAskTab.SetModal(true);
    objRollFereAskTab.SetLayer(engine::layer::kPopup);
    // OnUpdate needs this to keep the roll button in step with the hero's cash.
    WantUpdates();
}

DateCtrl::~DateCtrl() = default;

// --- Set-up ---------------------------------------------------------------------------------------------------

void DateCtrl::Init(EntertainCtrl& host) {
    links::HeirloomActHarmony();
    m_Ctrl = &host;
    // Everything from an earlier Init goes, as the lists refer to copies that clearing dicFere
    // destroys.
    dicFere.clear();
    listFactRollFere.clear();
    listDefaultFere.clear();
    listMustBingoFere.clear();
    dicHookLockPerson.clear();
    auto& run = life::Run();
    for (const auto& [id, master] : run.Appointment_Persons_Datas) {
        if (!master) continue;
        auto copy = master->Clone();
        copy->oriData = master->oriData;
        // The factor changes the copy's weight only: 10 with a rateWarmMul of 1.5 rolls as 15,
        // while the master keeps 10.
        if (run.tag_warm && copy->oriData) copy->rollWeight *= copy->oriData->rateWarmMul;
        if (tag_harmoney) copy->tag_harmony = true;
        copy->sex = life::ChosenSex();
        copy->property.RollType(tag_harmoney);
        // This map points at the life's master, not at the copy made here.
        if (master->tag_BelongOnHook) dicHookLockPerson[id] = master.get();
        dicFere[id] = std::move(copy);
    }
    // All removals come before BuildPools, so the pools never refer to an erased copy. Ignoring
    // the sign-in for a test skips the scenario bans too.
    if (!tag_testShowAllFere) JoinIdlePort();
    if (!tag_testIgnoreSignIn) {
        if (!tag_testShowAllFere) JoinSignIn();
        JoinScenario();
    }
    BuildPools();
    BindShortcuts();
}

void DateCtrl::JoinIdlePort() {
    // Partners the port still holds are taken out before the guaranteed ones are looked up, so
    // Find cannot return one of them below.
    for (const auto& [id, master] : dicHookLockPerson)
        if (master && master->tag_BelongOnHook) dicFere.erase(id);
    struct SureFirst {
        int fereId;
        int rewardId;
    };
    static constexpr SureFirst kSure[] = {{3004, 1008}, {3009, 1011}, {3010, 1022}, {3011, 1023}, {3012, 1025}};
    for (const auto& sure : kSure) {
        // With reward 1008 claimed and no first appearance stored, 3004 goes on the guaranteed
        // list. Once its preference is 1 it has to be rolled by weight.
        if (!HookRewardClaimed(sure.rewardId) || life::Pref(FirstAppearKey(sure.fereId)) != 0) continue;
        if (auto* fere = Find(sure.fereId)) listMustBingoFere.emplace_back(fere);
    }
}

void DateCtrl::JoinSignIn() {
    const int s = PlayerPrfsTools::PlayData().signInRewardIndex_7;
    struct Stay {
        int fereId;
        bool stays;
    };
    // A partner stays once the sign-in index has passed its mark. At index 4, 3005, 3006 and 3007
    // stay and the other three are erased; 2005 stays from 20 on, 2006 from 27.
    const Stay stays[] = {{3005, s > 0}, {3006, s > 1}, {3007, s > 3}, {2004, s > 12}, {2005, s >= 20}, {2006, s > 26}};
    for (const auto& stay : stays)
        if (!stay.stays) dicFere.erase(stay.fereId);
}

void DateCtrl::JoinScenario() {
    const auto rules = links::Scenario();
    const auto ban = [this](const std::vector<int>& ids) {
        for (const int id : ids) {
            // The guaranteed list must let go of the partner before the next line destroys it.
            if (auto* fere = Find(id)) EraseRef(listMustBingoFere, *fere);
            dicFere.erase(id);
        }
    };
    if (rules.s1_banFere) ban(rules.s1_banFereIds);
    if (rules.s4_banFere) ban(rules.s4_banFereIds);
}

void DateCtrl::BuildPools() {
    for (const auto& [id, fere] : dicFere) {
        // A weight of -1 keeps a partner out of the weighted pool, as does id 0.
        const bool rollable = fere->rollWeight != -1 && id != 0;
        if (rollable) {
            // A rollable partner with neither flag joins no pool. One with tag_default joins both
            // lists, while a default partner of weight -1 joins only the default list.
            if (!fere->tag_default && !fere->tag_roll) continue;
            listFactRollFere.emplace_back(fere.get());
        }
        if (fere->tag_default) listDefaultFere.emplace_back(fere.get());
    }
}

void DateCtrl::BindShortcuts() {
    if (links::Scenario().s2_banPartOfFamily) return;
    ferePs_1002 = GetTargetFere<FerePs_1002>(1002);
    ferePs_2001 = GetTargetFere<FerePs_2001>(2001);
    ferePs_2002 = GetTargetFere<FerePs_2002>(2002);
    ferePs_2003 = GetTargetFere<FerePs_2003>(2003);
    ferePs_2004 = GetTargetFere<FerePs_2004>(2004);
    ferePs_2005 = GetTargetFere<FerePs_2005>(2005);
    ferePs_2006 = GetTargetFere<FerePs_2006>(2006);
    ferePs_2007 = GetTargetFere<FerePs_2007>(2007);
}

// The pointer is borrowed from dicFere and ends with the entry; null means the partner is not in
// this life's selection.
FerePersonBase* DateCtrl::Find(int id) const {
    const auto found = dicFere.find(id);
    return found == dicFere.end() ? nullptr : found->second.get();
}

// --- Cards ------------------------------------------------------------------------------------------------------

void DateCtrl::CreateFereItem(FerePersonBase* notChosen) {
    // listDateItem holds plain pointers to cards owned by tfContent, so both are emptied together.
    tfContent.Clear();
    listDateItem.clear();
    for (const auto& [id, fere] : dicFere) {
        if (id == 0) continue;
        auto& item = tfContent.Add(*this);
        item.SetFereData(*fere);
        listDateItem.push_back(&item);
        if (tag_testShowAllFere) {
            item.SetMasked(false);
            item.SetShown(!fere->tag_Marry);
            continue;
        }
        // A masked card keeps its partner secret until a roll or an event uncovers it; a married
        // partner's card is hidden altogether.
        item.SetMasked(true);
        if (fere->tag_Marry) item.SetShown(false);
    }
    // Blank cards carry no partner, so code walking listDateItem has to check fereData before
    // using it.
    for (int i = 0; i < kBlankCards; ++i) {
        auto& blank = tfContent.Add(*this);
        blank.SetMasked(true);
        listDateItem.push_back(&blank);
    }
    // The partner passed in starts uncovered at the top and leaves the pools, so a roll cannot
    // produce it a second time.
    if (notChosen) {
        notChosen->tag_Show = true;
        if (auto* item = ItemOf(*notChosen)) {
            item->SetMasked(false);
            MoveToTop(*item);
        }
        EraseRef(listDefaultFere, *notChosen);
        LeavePools(*notChosen);
    }
    ApplyOrder();
    // Needed even without a partner passed in, as LeavePools recalculates only when it removes
    // something from the weighted pool.
    CalAllRollWeight();
    OrderFactRollPersonByASC();
    links::HeirloomActImd(1003);
}

DateItem* DateCtrl::ItemOf(const FerePersonBase& fere) const {
    for (auto* item : listDateItem)
        if (item->fereData.get() == &fere) return item;
    return nullptr;
}

bool DateCtrl::HasItem(const FerePersonBase& fere) const { return ItemOf(fere) != nullptr; }

void DateCtrl::MoveToTop(DateItem& item) {
    const auto found = std::find(listDateItem.begin(), listDateItem.end(), &item);
    if (found == listDateItem.end()) return;
    // Moves one card to the front and keeps the order of the others: A B C D with C chosen becomes
    // C A B D.
    std::rotate(listDateItem.begin(), found, found + 1);
    ApplyOrder();
}

void DateCtrl::ApplyOrder() {
    // Sending each card to the end in turn leaves the siblings in the order of listDateItem.
    for (auto* item : listDateItem) item->SetAsLastSibling();
}

void DateCtrl::SwitchItem(FerePersonBase& fere, bool on) {
    auto* item = ItemOf(fere);
    if (!item) return;
    item->SetShown(on);
    item->SetMasked(!on);
    item->ShowMsg();
    item->UpdateUI_ImgIgnore();
    // Switching off hides and masks the card but does not put the partner back into the pools.
    if (on) {
        MoveToTop(*item);
        LeavePools(fere);
    }
}

void DateCtrl::SetItemShown(FerePersonBase& fere, bool shown) {
    if (auto* item = ItemOf(fere)) item->SetShown(shown);
}

void DateCtrl::ShowGoodFeeling(FerePersonBase& fere) {
    if (auto* item = ItemOf(fere)) item->txGoodfeeling.SetText(std::to_string(fere.curGoodFeeling));
}

void DateCtrl::LeavePools(FerePersonBase& fere) {
    // The rates are cumulative, so one removal shifts those behind it; they are recalculated only
    // if the partner really was in the pool.
    if (HoldsRef(listFactRollFere, fere)) {
        EraseRef(listFactRollFere, fere);
        CalAllRollWeight();
        OrderFactRollPersonByASC();
    }
    if (HoldsRef(listMustBingoFere, fere)) {
        // Its first appearance has happened: later lives roll it as any other partner.
        life::SetPref(FirstAppearKey(fere.ID), 1);
        EraseRef(listMustBingoFere, fere);
    }
}

void DateCtrl::ShowNoneText() {
    // Blank cards do not count, so the text for an empty list shows even while they are on
    // display.
    const bool anyShown = std::any_of(listDateItem.begin(), listDateItem.end(),
                                      [](const DateItem* item) { return item->fereData && item->shown; });
    txFereNone.SetActive(!anyShown);
    RefeshADState();
}

// A card counts when its partner has appeared and the card itself is not hidden. The refresh offer
// and the property reroll both work on this selection.
std::vector<DateItem*> DateCtrl::GetShowFere() const {
    std::vector<DateItem*> shown;
    for (auto* item : listDateItem)
        if (item->fereData && item->fereData->tag_Show && item->shown) shown.push_back(item);
    return shown;
}

void DateCtrl::RefreshFereGoodfeeling() {
    for (auto* item : listDateItem) item->ShowMsg();
}

// --- The pool and the paid roll ----------------------------------------------------------------------------------

void DateCtrl::CalAllRollWeight() {
    // Gives each partner a stretch of the range from 0 to allWeight, beginning at rollRate and as
    // long as its weight. Weights 10, 30 and 60 give rates 0, 10 and 40 and a total of 100.
    allWeight = 0;
    float rate = 0;
    for (std::size_t i = 0; i < listFactRollFere.size(); ++i) {
        auto& fere = *listFactRollFere[i];
        allWeight += fere.rollWeight;
        if (i == 0) {
            fere.rollRate = 0;
        } else {
            const auto& previous = *listFactRollFere[i - 1];
            rate = previous.rollRate + previous.rollWeight;
            fere.rollRate = rate;
        }
    }
    // The hero's rate scales the chance of a miss: a default of 20 at a rate of 0.5 leaves 10.
    nullFereBingoRateFact = nullFereBingoRateDaefault * life::Hero().rollNullFereRate;
}

// Bubble sort by rollRate, lowest first. RollFere takes the next entry's rate as the end of a
// partner's stretch, so it needs ascending order.
void DateCtrl::OrderFactRollPersonByASC() {
    auto& list = listFactRollFere;
    for (std::size_t pass = 0; pass + 1 < list.size(); ++pass)
        for (std::size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (list[i]->rollRate > list[i + 1]->rollRate) std::swap(list[i], list[i + 1]);
}

double DateCtrl::GetSpendMoney() const {
    // The price grows by the factor rollFrerP with each roll made. With rollFereN 100, rollFrerP 2
    // and roundNum 3 the base is 800; house and heirloom adjustments of -0.1 and -0.05 are added
    // together, giving 0.85 times 800, or 680.
    const auto base = engine::RoundToLong(rollFereN * std::pow(rollFrerP, roundNum));
    const auto& hero = life::Hero();
    return (1 + hero.adjHouse_1001 + hero.adjHeirloom_1001) * static_cast<double>(base);
}

void DateCtrl::UpdateRollButton() {
    const double cost = GetSpendMoney();
    txRollCost.SetText(NumConverFunTool::UnitConverMOB(cost));
    if (life::Hero().money >= cost) {
        roll_Image.SetSprite(Util::ToLanguageImg(kBtnNormal));
        roll_child.SetActive(true);
        // Called on every update, so the clip is started only when it is not running; otherwise it
        // would start over each time.
        if (!roll_Ani.IsPlaying(kBtnClip)) roll_Ani.Play(kBtnClip);
    } else {
        roll_Ani.Stop();
        roll_Image.SetColor(kWhite);
        roll_Image.SetSprite(Util::ToLanguageImg(kBtnDisabled));
        roll_child.SetActive(false);
    }
}

void DateCtrl::ShowRollFereAskTab() {
    // The price is only quoted here. Sure_RollFere works it out again, so a change while the
    // dialog is open counts.
    const double cost = GetSpendMoney();
    const auto money = NumConverFunTool::UnitConverMOB(cost);
    if (life::Hero().money >= cost) {
        life::Play(SoundType::Click);
        txRollFereAsk.SetText(engine::Format(life::Text("tx_code_rollFereAsk"), {money}));
        objRollFereAskTab.SetActive(true);
        return;
    }
    life::Play(SoundType::ClickFail);
    if (auto* hints = life::Hints()) hints->ShowError(engine::Format(life::Text("tx_code_fereSpend"), {money}));
}

void DateCtrl::Sure_RollFere() {
    auto& hero = life::Hero();
    auto* hints = life::Hints();
    const double cost = GetSpendMoney();
    // The confirmation opens at cash equal to the cost; the roll itself needs more.
    if (!(hero.money > cost)) {
        life::Play(SoundType::ClickFail);
        if (hints) {
            hints->ShowCashNotEnough();
            hints->ShowHintText();
        }
        objRollFereAskTab.SetActive(false);
        return;
    }
    // The cash is gone before the outcome is known, so a miss costs as much as a hit.
    hero.money = hero.money - cost;
    float miss = nullFereBingoRateFact;
    // With this flag the miss rate follows the hero's present value instead of the one stored at
    // the last CalAllRollWeight.
    if (tag_adjustRollWeight) miss = nullFereBingoRateDaefault * hero.rollNullFereRate;
    // The draw covers hit and miss rates together: with a hit rate of 60 and a miss rate of 20,
    // values up to 60 hit, about three rolls in four.
    float r = life::DrawFloat(0, FereBingoRate + miss);
    // Enough misses in a row force the lowest draw, which counts as a hit as long as the pool has
    // weight.
    if (mustBingoCal >= mustBingoCalFrontier) r = 0;
    // A waiting guaranteed partner turns any draw into a hit. Without one, a pool of no weight is
    // a miss whatever was drawn, and adds to the count of misses.
    if (listMustBingoFere.empty() && (r > FereBingoRate || allWeight == 0)) {
        life::Queue(life::Text("tx_code_loseRollTip"), SoundType::PopTab);
        mustBingoCal += 1;
    } else {
        RollFere(true);
        life::Play(SoundType::DateSuccess);
        mustBingoCal = 0;
    }
    objRollFereAskTab.SetActive(false);
    if (hints) hints->ShowHintText();
    // Hit or miss, the next roll costs more.
    roundNum += 1;
}

void DateCtrl::RollFere(bool checkAppear) {
    FerePersonBase* picked = nullptr;
    const float r = life::DrawFloat(0, allWeight);
    // Walks from the highest rate down. With rates 0, 10 and 40, a draw of 25 fails the last entry
    // and matches the second, as 25 lies between 10 and 40.
    for (std::size_t i = listFactRollFere.size(); i-- > 0;) {
        auto* fere = listFactRollFere[i].get();
        if (!fere) continue;
        const bool last = i + 1 == listFactRollFere.size();
        if (last ? r >= fere->rollRate : (fere->rollRate <= r && r < listFactRollFere[i + 1]->rollRate)) {
            picked = fere;
            break;
        }
    }
    // A guaranteed partner replaces the one drawn, which stays in the pool for later. They are
    // served one per roll from the front, and the stored preference stops JoinIdlePort from
    // listing the partner again.
    if (!listMustBingoFere.empty()) {
        picked = listMustBingoFere.front().get();
        life::SetPref(FirstAppearKey(picked->ID), 1);
        listMustBingoFere.erase(listMustBingoFere.begin());
    }
    // Reached with nothing when the pool is empty and no guaranteed partner waits.
    if (!picked) return;
    // Without checkAppear the partner is picked and taken from the pool, but its appearance check
    // does not run.
    if (checkAppear) {
        if (auto* hints = life::Hints()) hints->tag_showDateRedPoint = false;
        picked->CheckAppearCondition();
    }
    ShowNoneText();
    // Does nothing if the partner has already left the pool, so it can follow any appearance
    // check.
    EraseRef(listFactRollFere, *picked);
    CalAllRollWeight();
    OrderFactRollPersonByASC();
    // Keeps the pick for later use; dicFere still owns the partner.
    rollFereTemp = picked;
}

// Touches the weighted pool only; unlike LeavePools it leaves the guaranteed list and the stored
// first appearance alone.
void DateCtrl::RemoveTargetFere(FerePersonBase& fere) {
    ShowNoneText();
    EraseRef(listFactRollFere, fere);
    CalAllRollWeight();
    OrderFactRollPersonByASC();
}

// --- The property refresh by video ----------------------------------------------------------------------------

void DateCtrl::RefeshADState() {
    const int left = life::Run().refeshFereTime;
    // With no refreshes left the button goes, even if it was on offer before.
    if (left <= 0) {
        ad_Refesh.SetActive(false);
        return;
    }
    const auto text = engine::Format(life::Text("tx_code_showADTime_fere"),
                                     {std::to_string(left), std::to_string(kRefreshesPerLife)});
    if (ifShow) {
        // Once shown it stays, telling how many refreshes are left.
        txAdTime.SetText(text);
        return;
    }
    // The first offer needs at least three partners on show and a nonzero allRound in the play
    // data.
    const bool offer = GetShowFere().size() > 2 && PlayerPrfsTools::PlayData().allRound != 0;
    if (!offer) {
        ad_Refesh.SetActive(false);
        return;
    }
    txAdTime.SetText(text);
    ad_Refesh.SetActive(true);
    ad_Ani.Play(kAdClip);
    ifShow = true;
}

void DateCtrl::OnClickADRefeshFere() { links::ShowRefreshFereOffer(*this); }

void DateCtrl::DoRefeshFere() {
    // Only partners on show get new properties; masked ones keep the type rolled in Init. The
    // remaining count is read here, not lowered.
    for (auto* item : GetShowFere()) {
        item->fereData->property.RollType(tag_harmoney);
        item->ShowMsg();
    }
    RefeshADState();
    life::Queue(life::Text("tx_code_refeshFere"), SoundType::PopTab);
    life::ContinueChain();
}

// --- The panel -------------------------------------------------------------------------------------------------

void DateCtrl::ShowFereMsgTab(DateItem& item) { dateFereMsg.Init(item); }

void DateCtrl::ChooseFemale() {
    for (auto* item : listDateItem) item->ShowMsg();
    objAskSex.SetActive(false);
}

void DateCtrl::ChooseMale() {
    objAskSex.SetActive(false);
    life::ContinueChain();
}

void DateCtrl::Show() {
    SetActive(true);
    // The panel is made active before the guide is told to go on.
    links::GuidCheckContinue();
}

void DateCtrl::OnClickClose() {
    life::Play(SoundType::Close);
    SetActive(false);
}

void DateCtrl::OnShown() {
    // m_Ctrl is set by Init, so a panel shown earlier leaves the refresh button alone.
    if (m_Ctrl) RefeshADState();
}

void DateCtrl::OnUpdate(double /*deltaTime*/) {
    // Cash can change while the panel is open, so the price and the look of the button are renewed
    // on each update once Init has run.
    if (m_Ctrl) UpdateRollButton();
}

}  // namespace family
