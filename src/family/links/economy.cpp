// The family's calls into the economy: the house, the industry board, the warehouse and the bank of the
// running life, read from and acted on through the economy's own controllers.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/game/common_skill.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "economy/bank/bank_panels.h"
#include "economy/house/house_ctrl.h"
#include "economy/house/house_data.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_slot.h"
#include "economy/market/goods_data.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_item_pack.h"
#include "economy/warehouse/goods_pack.h"
#include "family/banquets/banquet_data.h"
#include "family/children/child_entity.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family::links {

namespace {

// Null covers three cases alike: no life, no house controller, or no current house.
const economy::HouseData* CurrentHouse() {
    auto* hub = life::Hub();
    return hub && hub->houseCtrl ? hub->houseCtrl->curHouse : nullptr;
}

economy::IndustryCtrl* Industries() {
    auto* hub = life::Hub();
    return hub ? hub->industryCtrl : nullptr;
}

// Points at a member of the bank controller, so the pointer must not be kept beyond that
// controller's life.
economy::BankArea_Main* HeadBank() {
    auto* hub = life::Hub();
    return hub && hub->bankCtrl ? &hub->bankCtrl->bankArea_Main : nullptr;
}

economy::GoodsPack* Warehouse() {
    auto* hub = life::Hub();
    return hub ? hub->goodsPack : nullptr;
}

/// The board's slot behind an id handed out by IndustrySlots(); null once the board no longer has it.
economy::Industry_Type_pf* FindSlot(const void* id) {
    // The id is compared purely as an address and not read through, which lets callers pass back
    // an id whose slot has since left the board.
    auto* industries = Industries();
    if (!industries || !id) return nullptr;
    for (auto* slot : industries->GetIndustryList())
        if (slot == id) return slot;
    return nullptr;
}

// Copies the slot's values at this moment; later changes on the board do not reach the view. A
// slot without data gets just its id and state, and the other fields keep their defaults.
IndustrySlot ViewOf(const economy::Industry_Type_pf& slot) {
    IndustrySlot view;
    view.id = &slot;
    view.state = static_cast<int>(slot.state);
    if (const auto* data = slot.GetData()) {
        view.industryId = data->ID;
        view.level = data->cur_level;
        view.levelMax = data->level_Max;
        view.nameKey = data->name;
        view.type = data->industryType;
        view.curValue = data->cur_Value;
        view.saleMoney = data->GetSaleMoney();
        view.manager = data->childEntity;
    }
    return view;
}

// Keeps the order of listArea. WaitingBranchNames and BuildWaitingBranch both rely on that order
// to mean the same branch by the same index.
std::vector<economy::BankArea*> WaitingBranches() {
    std::vector<economy::BankArea*> waiting;
    if (const auto* bank = HeadBank())
        for (auto* branch : bank->listArea)
            if (branch->state == economy::BankState::WaitBuild) waiting.push_back(branch);
    return waiting;
}

}  // namespace

// --- The house ------------------------------------------------------------------------------------------------

int CurrentHouseId() {
    // 0 stands for having no house.
    const auto* house = CurrentHouse();
    return house ? house->ID : 0;
}
int CurrentHouseLevel() {
    const auto* house = CurrentHouse();
    return house ? house->level : 0;
}
int FereLimit() {
    auto* hub = life::Hub();
    // Without a house controller the hero's own adjustment alone is the limit. ChildLimit falls
    // back in the same way.
    return hub && hub->houseCtrl ? hub->houseCtrl->FereLimit() : life::Hero().adjFereLimit;
}
int ChildLimit() {
    auto* hub = life::Hub();
    return hub && hub->houseCtrl ? hub->houseCtrl->ChildLimit() : life::Hero().adjChildLimit;
}

// --- Land and the warehouse ---------------------------------------------------------------------------------------

int IndustryLevel(int industryId) {
    auto* industries = Industries();
    return industries ? industries->GetIndustryLevel(industryId) : 0;
}
int LandCount() {
    const auto* industries = Industries();
    return industries ? industries->GetLandCount() : 0;
}
void UpdateLandUI() {
    if (auto* industries = Industries()) industries->UpdateLandUI();
}
void UpdateWarehouseView() {
    if (auto* pack = Warehouse()) pack->UpdatePack(life::Hero().m_Items, false);
}
void UpdatePackCount() {
    if (auto* pack = Warehouse()) pack->UpdatePackCount();
}

void AddShopItem(int goodsId, std::int64_t count, bool ifShowHint) {
    // The economy takes an int, so larger counts are cut to its maximum: 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping to a negative number.
    const auto clamped = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    core::CommonSkill::Instance().AddShopItem(goodsId, clamped, ifShowHint);
}

// The count is cut to the int range as in AddShopItem; the price goes through unchanged.
void AddRoom(std::int64_t count, double price) {
    const auto clamped = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    core::CommonSkill::Instance().AddRoom(clamped, price);
}

// Does nothing unless the hub, the selling panel and the warehouse are all there, so the lots are
// either all tried or not touched.
void SellAllLotsAtCost(const BanquetData& banquet) {
    auto* hub = life::Hub();
    auto* pack = Warehouse();
    if (!hub || !hub->goodsSeal || !pack) return;
    // Each sale rebuilds the warehouse rows, so the lots are remembered by their goods and their row is
    // found again before it is sold.
    std::vector<std::string> lots;
    // The names are copied before the first sale, so the selling loop does not walk the hero's
    // stacks while sales are going on. Two stacks of the same goods give two entries, and so two
    // searches.
    for (const auto& stack : life::Hero().m_Items) lots.push_back(stack->data->name);
    for (const auto& goods : lots) {
        const auto& rows = pack->packItem_list;
        // Searches the rows as they stand after the previous sale and takes the first with this
        // name. A lot with no row left is skipped and the rest go on.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&goods](const auto* item) { return item->item.data->name == goods; });
        if (row != rows.end()) hub->goodsSeal->BanquetSkill_3001(banquet, **row);
    }
}

// --- Industries ----------------------------------------------------------------------------------------------------

std::vector<IndustrySlot> IndustrySlots() {
    // The ids in these views are what UpgradeIndustry, SellIndustry, IndustryPropertyWord and
    // SetIndustryManager take.
    std::vector<IndustrySlot> slots;
    if (auto* industries = Industries())
        for (const auto* slot : industries->GetIndustryList()) slots.push_back(ViewOf(*slot));
    return slots;
}

void UpgradeIndustry(const void* slot) {
    if (auto* found = FindSlot(slot)) found->UpLevel(false);
}

void SellIndustry(const void* slot) {
    if (auto* found = FindSlot(slot)) found->SaleIndustry();
}

std::string IndustryPropertyWord(const void* slot) {
    const auto* found = FindSlot(slot);
    const auto* data = found ? found->GetData() : nullptr;
    // An id that is gone and a slot without data both give an empty word.
    return data ? economy::Industry_Type_pf::GetChildPropertyWord(data->industryType) : std::string();
}

// A null child clears the post. The manager is stored before the redraw, so that the slot's view
// shows the new state.
void SetIndustryManager(const void* slot, ChildEntity* child) {
    auto* found = FindSlot(slot);
    auto* data = found ? found->GetData() : nullptr;
    if (!data) return;
    data->childEntity = child;
    found->UpdateUI_ZhangGui();
}

// --- The bank ------------------------------------------------------------------------------------------------------

int BankState() {
    const auto* bank = HeadBank();
    return bank ? static_cast<int>(bank->state) : 0;
}

std::string BankName() {
    const auto* bank = HeadBank();
    // The bank's own name comes first; the general title stands in both when there is no bank and
    // when the name is empty.
    return bank && !bank->name.empty() ? bank->name : life::Text("tx_ui_bankTitle");
}

engine::Ref<ChildEntity> BankManager() {
    const auto* bank = HeadBank();
    return bank ? bank->childEntity : engine::Ref<ChildEntity>();
}

void SetBankManager(ChildEntity* child) {
    auto* bank = HeadBank();
    if (!bank) return;
    // Must come before the refresh below, which would otherwise draw the former manager.
    bank->childEntity = child;
    // A new manager changes the risk the bank shows; a manager leaving changes the whole panel.
    if (child)
        bank->UpdateUI_Storm();
    else
        bank->UpdateUI();
}

void BankRecordFormerRiskRate() {
    if (auto* bank = HeadBank()) bank->RecordFormerRiskRate();
}

void BankUpdateUI() {
    if (auto* bank = HeadBank()) bank->UpdateUI();
}

std::vector<std::string> WaitingBranchNames() {
    std::vector<std::string> names;
    // A branch without base data gets an empty name and is not left out, since dropping it would
    // shift the later names against the indexes that BuildWaitingBranch takes.
    for (const auto* branch : WaitingBranches())
        names.push_back(branch->oriData ? life::Text(branch->oriData->name) : std::string());
    return names;
}

void BuildWaitingBranch(std::size_t index) {
    // The list is gathered anew, so the index counts the branches waiting now. With branches A, B
    // and C waiting, index 1 builds B; once B no longer waits, index 1 means C, so names must be
    // fetched again after a build. An index past the end does nothing.
    const auto waiting = WaitingBranches();
    if (index < waiting.size()) waiting[index]->Build(false);
}

}  // namespace family::links
