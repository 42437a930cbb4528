/*
 * Keeps the guests of one life and the three slots that offer them. Init copies the table rows
 * into listAll and makes the first draw through UpdateEntertain; later reputation changes arrive
 * through AfterReputationChange, which runs UpdateEntertain again. When the level rises, the
 * candidates are rebuilt, lobby counts and guests move down the slots, new guests are drawn and
 * hints are queued. Slots and candidate lists hold positions in listAll, so its order and size
 * must stay fixed between two calls of Init.
 */
#include "family/banquets/banquet_ctrl.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_person_base.h"
#include "family/partners/fere_person_data.h"
#include "foundation/language/multi_language_ctrl.h"

namespace family {

namespace {

constexpr std::array<int, 3> kS1Banned{2002, 2003, 5003};
constexpr std::array<int, 3> kS2Banned{1003, 2004, 3004};

template <std::size_t N>
bool Holds(const std::array<int, N>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

::Sex GuestSex() { return life::ChosenSex() == ::Sex::Female ? ::Sex::Male : ::Sex::Female; }

}  // namespace

BanquetCtrl::BanquetCtrl(engine::Node* parent) : engine::Panel(parent, "BanquetCtrl", false) {
    SetModal(true);
    m_BanquetBtns[0] = std::make_unique<BanquetBtn>(this, *this, BanquetType::LowLevel);
    m_BanquetBtns[1] = std::make_unique<BanquetBtn>(this, *this, BanquetType::SameLevel);
    m_BanquetBtns[2] = std::make_unique<BanquetBtn>(this, *this, BanquetType::HighLevel);
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

BanquetCtrl::~BanquetCtrl() = default;

void BanquetCtrl::Init() {
    // Level -1 lies below the grade 0 that BanquetGradeOf gives outside the bands, so the first
    // UpdateEntertain sees a rise even then and fills the slots. While isInit is false it draws
    // directly and queues no level hints.
    maxReputation = 0;
    level = -1;
    isInit = false;
    instance = this;
    listAll.clear();
    dicAll.clear();
    dicAllList.clear();
    const auto rules = links::Scenario();
    const auto& partners = life::Run().Appointment_Persons_Datas;
    for (const auto& row : BanquetDataDBModel::Instance().GetList()) {
        if (rules.s1_banBanquet && Holds(kS1Banned, row.ID)) continue;
        if (rules.s2_banBanquet && Holds(kS2Banned, row.ID)) continue;
        BanquetData clone = row;
        // The guest's sex is set on the object from Clone, not through the run's own partner
        // entry. With no partner under fereID, the guest keeps a null fere.
        if (const auto found = partners.find(row.fereID); found != partners.end() && found->second) {
            clone.fere = std::shared_ptr<FerePersonBase>(found->second->Clone());
            clone.fere->sex = GuestSex();
        }
        // Taken before the push, so the index equals the position the clone is about to get.
        const std::size_t index = listAll.size();
        dicAll[row.ID] = index;
        dicAllList[row.grade].push_back(index);
        listAll.push_back(std::move(clone));
    }
    lobbyCount = {};
    selectBanquetDic = {};
    m_BanquetSelectTap.tag_ignoreClearData = false;
    UpdateEntertain();
    isInit = true;
}

// The life's clone comes first. A row left out by a scenario ban is still found in the table
// itself, so its reward can be read.
const BanquetData* BanquetCtrl::Row(int id) const {
    const auto found = dicAll.find(id);
    if (found != dicAll.end()) return &listAll[found->second];
    return BanquetDataDBModel::Instance().Get(id);
}

bool BanquetCtrl::Usable(const std::optional<std::size_t>& guest) const { return guest && !listAll[*guest].tag_leave; }

// The drawn number must stay below the list's size, as it indexes directly. The list keeps the
// drawn guest, and an empty list leaves the slot without one.
std::optional<std::size_t> BanquetCtrl::DrawFrom(const std::vector<std::size_t>& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(life::Draw(0, static_cast<int>(list.size())))];
}

void BanquetCtrl::UpdateEntertain() {
    // The peak is raised before the grade is looked up, so a later loss of reputation cannot lower
    // the level.
    maxReputation = std::max(maxReputation, life::Hero().GetReputation());
    const int grade = BanquetGradeOf(maxReputation);
    const int oldLevel = level;
    if (grade > level) {
        curUpGradeNum = grade - level;
        isUpdateLevel = true;
        // The level has to be set before the rebuild, which compares grades with it, and the
        // rebuild has to come before the draws that use the new lists.
        level = grade;
        RebuildCandidates();
        CarryLobbyCounts(curUpGradeNum);
        if (!isInit) {
            for (std::size_t slot = 0; slot < 3; ++slot) selectBanquetDic[slot] = DrawFrom(entertainLists[slot]);
        } else {
            Refill(curUpGradeNum);
            (void)oldLevel;
        }
    } else {
        curUpGradeNum = 0;
        isUpdateLevel = false;
    }
    UpdateUI();
}

// At level 1 the low slot's list stays empty, since a grade below 1 is not offered. A won guest is
// skipped through tag_leave, so the lists must be rebuilt after each win as well as after a rise.
void BanquetCtrl::RebuildCandidates() {
    for (auto& list : entertainLists) list.clear();
    for (std::size_t i = 0; i < listAll.size(); ++i) {
        const auto& guest = listAll[i];
        if (guest.tag_leave) continue;
        if (guest.grade == level - 1 && level - 1 >= 1) entertainLists[0].push_back(i);
        if (guest.grade == level) entertainLists[1].push_back(i);
        if (guest.grade == level + 1) entertainLists[2].push_back(i);
    }
}

// A count follows its guest to the new slot, so the price already driven up is kept. Counts {2, 1,
// 4} become {1, 4, 0} after a rise of one and {4, 0, 0} after a rise of two; from three on, no old
// guest remains.
void BanquetCtrl::CarryLobbyCounts(int rise) {
    const auto old = lobbyCount;
    if (rise == 1)
        lobbyCount = {old[1], old[2], 0};
    else if (rise == 2)
        lobbyCount = {old[2], 0, 0};
    else
        lobbyCount = {0, 0, 0};
}

void BanquetCtrl::Refill(int rise) {
    // Copied before the slots change, because the hints name the guests that were there before the
    // rise.
    std::vector<std::optional<std::size_t>> leaving(selectBanquetDic.begin(), selectBanquetDic.end());
    std::vector<std::optional<std::size_t>> arriving;
    auto& slots = selectBanquetDic;
    if (rise == 1) {
        // During a win, the reward can raise the level while the won guest still sits in its slot.
        // Usable then keeps that guest from moving down. Slot 0 must be filled before slot 1 is
        // overwritten.
        slots[0] = Usable(slots[1]) ? slots[1] : std::nullopt;
        slots[1] = Usable(slots[2]) ? slots[2] : std::nullopt;
        slots[2] = DrawFrom(entertainLists[2]);
        arriving = {slots[2]};
    } else if (rise == 2) {
        slots[0] = Usable(slots[2]) ? slots[2] : std::nullopt;
        slots[2] = std::nullopt;
        slots[1] = DrawFrom(entertainLists[1]);
        slots[2] = DrawFrom(entertainLists[2]);
        arriving = {slots[1], slots[2]};
    } else {
        // One guest is drawn for each grade from the one above the old high slot's up to the new
        // high slot's. A rise from level 1 to 6 draws grades 3 to 7.
        for (int grade = level - rise + 2; grade <= level + 1; ++grade) {
            const auto found = dicAllList.find(grade);
            arriving.push_back(found == dicAllList.end() ? std::nullopt : DrawFrom(found->second));
        }
        // Only the last three arrivals get a slot; the earlier ones count as leaving too. In the
        // rise from 1 to 6, grades 3 and 4 pass through and grades 5, 6 and 7 stay.
        for (int k = 0; k + 3 < rise; ++k) leaving.push_back(arriving[static_cast<std::size_t>(k)]);
        const std::size_t n = arriving.size();
        slots[0] = arriving[n - 3];
        slots[1] = arriving[n - 2];
        slots[2] = arriving[n - 1];
    }
    QueueLevelUps(level - rise, rise, arriving, leaving);
}

// Queues one hint for each level gained, so a rise of two from level 2 announces 3 and 4. The k-th
// arrival and the k-th departure share a hint, and a missing guest just drops its line. The
// scenario flags silence the hints only; the slots are already refilled by then.
void BanquetCtrl::QueueLevelUps(int oldLevel, int rise, const std::vector<std::optional<std::size_t>>& arriving,
                                const std::vector<std::optional<std::size_t>>& leaving) {
    const auto rules = links::Scenario();
    if (rules.s3_banEnterment || rules.s4_banEnterment) return;
    auto* hints = life::Hints();
    if (!hints) return;
    for (int k = 0; k < rise; ++k) {
        const auto index = static_cast<std::size_t>(k);
        std::string text = engine::Format(life::Text("tx_code_Banquet_Text8"), {std::to_string(oldLevel + 1 + k)});
        if (index < arriving.size() && arriving[index])
            text += "\n" + engine::Format(life::Text("tx_code_Banquet_Text9"),
                                          {GetNameInBanquetData(&listAll[*arriving[index]])});
        if (index < leaving.size() && leaving[index])
            text += "\n" + engine::Format(life::Text("tx_code_Banquet_Text10"),
                                          {GetNameInBanquetData(&listAll[*leaving[index]])});
        hints->ShowBanquetUpLevelHint(text);
    }
}

// An ordinary change continues the message chain here. A change made by a banquet reward does not,
// and marks the lobby dialog if the level rose. The skill flag is cleared last, after it has been
// read, so the next change counts as ordinary.
void BanquetCtrl::AfterReputationChange() {
    UpdateEntertain();
    if (tag_allowShowLvUpHintAtOnce) {
        if (!m_BanquetSkill.tag_reputationChangeSkill)
            life::ContinueChain();
        else if (isUpdateLevel)
            m_BanquetSelectTap.tag_ignoreClearData = true;
    }
    m_BanquetSkill.tag_reputationChangeSkill = false;
}

// The pointer leads into listAll, so it must not be kept across Init, which clears that list.
BanquetData* BanquetCtrl::GetSelectBanquetDicValue(BanquetType key) {
    const auto& slot = selectBanquetDic[static_cast<std::size_t>(key)];
    return slot ? &listAll[*slot] : nullptr;
}

// Picks the name of the sex opposite to the player's, matching the sex given to the clones. No
// guest, no partner row or no key gives an empty string.
std::string BanquetCtrl::GetNameInBanquetData(const BanquetData* banquet) const {
    if (!banquet) return {};
    const auto* row = FerePersonDataDBModel::Instance().Get(banquet->fereID);
    if (!row) return {};
    const auto& key = life::ChosenSex() == ::Sex::Female ? row->name_male : row->name_female;
    return key.empty() ? std::string() : life::Text(key);
}

std::string BanquetCtrl::GetHeadInBanquetData(const BanquetData* banquet) const {
    if (!banquet) return {};
    const auto* row = FerePersonDataDBModel::Instance().Get(banquet->fereID);
    if (!row) return {};
    const auto& key = life::ChosenSex() == ::Sex::Female ? row->strSpritePath_male : row->strSpritePath_female;
    return key.empty() ? std::string() : Util::ToLanguageImg(key);
}

std::string BanquetCtrl::GuestName(BanquetType key) const {
    const auto& slot = selectBanquetDic[static_cast<std::size_t>(key)];
    return slot ? GetNameInBanquetData(&listAll[*slot]) : std::string();
}

// The price grows by a full share with each paid attempt. A guest of cost 100 in the high slot,
// after two attempts and with no adjustment, costs 100 x 3 x 1.5 = 450.
double BanquetCtrl::GetLobbyCost(BanquetType slot) const {
    const auto index = static_cast<std::size_t>(slot);
    const auto& guest = selectBanquetDic[index];
    if (!guest) return 0;
    return listAll[*guest].cost * (lobbyCount[index] + 1) * kSlotFactor[index] * (1 + life::Hero().adjFere_2007);
}

void BanquetCtrl::SetSelectBanquetDic(BanquetType key, std::optional<std::size_t> guest) {
    selectBanquetDic[static_cast<std::size_t>(key)] = guest;
}

void BanquetCtrl::RemoveSelectBanquetDic(BanquetType key) { selectBanquetDic[static_cast<std::size_t>(key)].reset(); }

// The count is cleared with the guest, so the next one in this slot starts at the first price.
void BanquetCtrl::SuccessNegotiate(BanquetType slot) {
    lobbyCount[static_cast<std::size_t>(slot)] = 0;
    RemoveSelectBanquetDic(slot);
    UpdateUI();
}

void BanquetCtrl::ShowHintUpLevel(const std::string& text) {
    if (auto* hints = life::Hints(); hints && hints->m_BanquetAwardHint) hints->m_BanquetAwardHint->Show(text);
    life::Play(SoundType::ReachAchieve);
}

const std::vector<std::size_t>* BanquetCtrl::GetEntertainList(int type) const {
    if (type < 0 || type > 2) return nullptr;
    return &entertainLists[static_cast<std::size_t>(type)];
}

double BanquetCtrl::GetSuccessProbability(int type) {
    if (type < 0 || type > 2) return 0;
    return kSuccessChance[static_cast<std::size_t>(type)];
}

void BanquetCtrl::UpdateUI() {
    text_level.SetText(std::to_string(level));
    text_MaxReputation.SetText(std::to_string(maxReputation));
    for (auto& button : m_BanquetBtns) button->UpdateUI();
}

void BanquetCtrl::Show() {
    UpdateUI();
    SetActive(true);
}

}  // namespace family
