/*
 * Lets the player choose goods for later lives and stores the choice as flags in both the save and
 * the goods table. Init of the page makes one button per goods row, and each button finds its
 * place from its saved state. A click moves the button between sellArea and goodsRepertoryList
 * through ShowGoods, after which SortRepertory deals the stock slots again. The buttons change the
 * page's lists directly, so a loop over those lists must not call ShowGoods on its elements
 * carelessly. selectGoodsIndexList is the pending choice; it reaches the save through SaveChoice,
 * once it is full.
 */
#include "economy/archive/archive_market.h"

#include <algorithm>

#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "economy/market/goods_data.h"
#include "foundation/save/player_prfs_tools.h"

namespace economy {

namespace {

constexpr const char* kWhite = "#FFFFFFFF";
/// The name drawn on a locked goods once the page is shown again.
constexpr const char* kLockedName = "未解锁";
/// The padlock drawn over a goods that the port has not unlocked yet.
constexpr const char* kLockSprite = "archive_goodsLocked";

// Returns a pointer into the save data itself, so a change through it changes the save. It is null
// when the goods has no entry, and the first entry wins if an id occurs twice.
GoodsState* FirstState(std::int32_t id) {
    auto& states = PlayerPrfsTools::PlayData().goodsStateList.listGoodsState;
    const auto found = std::find_if(states.begin(), states.end(), [id](const GoodsState& s) { return s.leafID == id; });
    return found == states.end() ? nullptr : &*found;
}

void MenuMessage(const std::string& key) {
    if (auto* hints = core::MainHintCtrl::instance.get()) {
        hints->ShowMainOtherHint(Tx(key), SoundType::PopTab, true, core::HintType_MainOther::Common);
        hints->ShowHintText();
    }
}

void Save() { PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData()); }

}  // namespace

// --- A goods button ---------------------------------------------------------------------------------------

Archive_MarketBtn::Archive_MarketBtn(engine::Node* parent, Archive_MarketCtrl& page)
    : engine::Button(parent, kRowName), archive_MarketCtrl(page) {
    Img_Lock.SetSprite(Img(kLockSprite));
    onClick.Add([this] { Btn_OnClik(); }, this);
}

void Archive_MarketBtn::ShowUnlocked() {
    if (const auto* row = GoodsDataDBModel::Instance().Get(goodsID)) Text_GoodsName.SetText(row->GetName());
    Text_GoodsName.SetColor(kWhite);
    Img_Lock.SetActive(false);
    Img_Head.SetActive(true);
}

void Archive_MarketBtn::ShowLocked(const std::string& name) {
    Img_Lock.SetActive(true);
    Img_Head.SetActive(false);
    Text_GoodsName.SetText(name);
    Text_GoodsName.SetColor(colorLock);
}

void Archive_MarketBtn::Init(std::int32_t id) {
    goodsID = id;
    if (const auto* row = GoodsDataDBModel::Instance().Get(id)) {
        Img_Head.SetSprite(Img(row->iconDefaultName));
        Text_GoodsName.SetText(row->GetName());
    }
    const GoodsState* state = FirstState(id);
    if (!state) return;  // a goods without a saved state is never placed
    // A saved choice is restored through the click path. inSell is still false on a fresh button,
    // so the click appends the goods to the pending choice and moves the button to the chosen
    // area.
    if (state->tag_unlock && state->tag_sell) {
        Btn_OnClik();
        ShowUnlocked();
    } else if (state->tag_unlock) {
        ShowGoods(false);
        ShowUnlocked();
    } else {
        ShowLocked(Tx("tx_code_LockGoods_Archive"));
        ShowGoods(false);
        // SortRepertory uses this list to put locked goods behind the unlocked ones.
        archive_MarketCtrl.goodsLockList.push_back(this);
    }
}

void Archive_MarketBtn::Btn_OnClik() {
    auto& page = archive_MarketCtrl;
    // The lock is read from the saved state, not from the look of the button. A refused click
    // returns before any list changes.
    if (const GoodsState* state = FirstState(goodsID); state && !state->tag_unlock) {
        Play(SoundType::PopTab);
        MenuMessage("tx_code_HitLockGoods");
        return;
    }
    auto& chosen = page.selectGoodsIndexList;
    // Tested before the limit, so a chosen goods can be taken back even when the choice is full.
    if (inSell) {
        Play(SoundType::HeirloomUnload);
        ShowGoods(false);
        std::erase(chosen, goodsID);
    } else if (static_cast<int>(chosen.size()) > Archive_MarketCtrl::maxSellGoodsCount - 1) {
        // With seven chosen, 7 > 7 is false and an eighth goods fits; with eight, 8 > 7 refuses
        // the ninth and leaves the lists as they were.
        Play(SoundType::PopTab);
        MenuMessage("tx_ui_MaxGoodsCount");
        return;
    } else {
        Play(SoundType::HeirloomClick);
        ShowGoods(true);
        chosen.push_back(goodsID);
    }
    // A button that left the stock leaves a gap in the slots, and one that came back is last in
    // the list. Dealing the slots again closes the gap and keeps locked goods at the end.
    page.SortRepertory();
    page.ShowTextAlterGoods();
}

void Archive_MarketBtn::ShowGoods(bool isSell) {
    auto& page = archive_MarketCtrl;
    // Removing the button from both lists first means it stands in one list, once, even when it is
    // sent to the area it is already in.
    std::erase(page.goodsRepertoryList, this);
    std::erase(page.sellArea, this);
    inSell = isSell;
    if (isSell) {
        slot = -1;
        page.sellArea.push_back(this);
        // The chosen area draws the name lower, centred and large.
        Text_GoodsName.Set("layout", std::string("chosen"));
    } else {
        // The slot must be cleared before GetIndex runs. The button is in the stock list by then,
        // and its own old slot would count as taken.
        slot = -1;
        page.goodsRepertoryList.push_back(this);
        slot = page.GetIndex();
        Text_GoodsName.Set("layout", std::string("stock"));
    }
    Set("area", std::string(isSell ? "sell" : "stock"));
    Set("slot", static_cast<double>(slot));
}

void Archive_MarketBtn::InitGoodsItem() {
    // A goods without a saved state is shown as locked. The lock list is appended to without a
    // check for duplicates, so the caller has to empty it first, as OnShown does.
    const GoodsState* state = FirstState(goodsID);
    if (state && state->tag_unlock) {
        ShowUnlocked();
    } else {
        ShowLocked(kLockedName);
        archive_MarketCtrl.goodsLockList.push_back(this);
    }
}

// --- The page ------------------------------------------------------------------------------------------------

Archive_MarketCtrl::Archive_MarketCtrl(engine::Node* parent) : engine::Panel(parent, "Archive_MarketCtrl", false) {
    Title(*this, "tx_ui_archiveMarket");
    Caption(btnAffirm, "tx_ui_ok");
    btnAffirm.onClick.Add([this] { Btn_Affirm(); }, this);
}

void Archive_MarketCtrl::Init(engine::Node& ctrl) {
    m_Ctrl = &ctrl;
    // The other containers hold plain pointers to these buttons or their ids, so all of them are
    // emptied together before new buttons are made.
    buttons.Clear();
    goodsDic.clear();
    selectGoodsIndexList.clear();
    goodsRepertoryList.clear();
    goodsLockList.clear();
    sellArea.clear();
    for (const GoodsData& row : GoodsDataDBModel::Instance().GetList()) {
        if (row.ID == 0) continue;
        auto& button = buttons.Add(*this);
        goodsDic[row.ID] = &button;
        button.Init(row.ID);
    }
    // Until this is set, OnShown and OnHidden leave the save alone.
    isInited = true;
    ShowTextAlterGoods();
}

int Archive_MarketCtrl::GetIndex() const {
    // Takes the lowest slot that no stock button holds: with 0, 1 and 3 taken the result is 2.
    // With all twelve taken it is 11, which two buttons then share.
    for (int slot = 0; slot < kStockSlots; ++slot) {
        const bool taken = std::any_of(goodsRepertoryList.begin(), goodsRepertoryList.end(),
                                       [slot](const Archive_MarketBtn* b) { return b->slot == slot; });
        if (!taken) return slot;
    }
    return kStockSlots - 1;
}

void Archive_MarketCtrl::SortRepertory() {
    // All slots are cleared before the first is dealt, since GetIndex would otherwise skip the old
    // positions. An unlocked, a locked and another unlocked goods, in that order, get slots 0, 2
    // and 1.
    for (auto* button : goodsRepertoryList) button->slot = -1;
    auto place = [this](Archive_MarketBtn* button) {
        button->slot = GetIndex();
        button->Set("slot", static_cast<double>(button->slot));
    };
    for (auto* button : goodsRepertoryList)
        if (std::find(goodsLockList.begin(), goodsLockList.end(), button) == goodsLockList.end()) place(button);
    for (auto* button : goodsLockList) button->slot = -1;
    // Locked buttons also stand in goodsRepertoryList, the list GetIndex reads, so each one placed
    // here counts as taken for the next.
    for (auto* button : goodsLockList) place(button);
}

void Archive_MarketCtrl::ShowTextAlterGoods() {
    const bool full = static_cast<int>(selectGoodsIndexList.size()) > maxSellGoodsCount - 1;
    TextAlterGoods.SetText(Tx(full ? "tx_code_TextAlterGoodsA" : "tx_code_TextAlterGoodsB"));
}

void Archive_MarketCtrl::OnShown() {
    if (!isInited) return;
    auto& global = core::Global::Instance();
    if (global.achieve_Masket) {
        // Cleared before the call, so the mark is taken down once for each time the flag is set.
        global.achieve_Masket = false;
        links::ArchiveCloseMaskPoint();
    }
    // Unlocks earned in the idle port reach the save here.
    for (const GoodsData& row : GoodsDataDBModel::Instance().GetList())
        if (row.tag_unlock)
            if (GoodsState* state = FirstState(row.ID)) state->tag_unlock = true;
    // The unlocks have to be in the save data before the buttons refresh below, because
    // InitGoodsItem reads the saved state and not the goods table.
    Save();
    // InitGoodsItem fills this list again. It does not touch goodsRepertoryList, so the loop over
    // that list stays valid.
    goodsLockList.clear();
    for (auto* button : goodsRepertoryList)
        if (button->slot >= 0) button->InitGoodsItem();
}

bool Archive_MarketCtrl::IsLeaveMarketPanel() {
    if (static_cast<int>(selectGoodsIndexList.size()) > maxSellGoodsCount - 1) return true;
    Play(SoundType::PopTab);
    if (auto* hints = core::MainHintCtrl::instance.get()) hints->ShowArchive_Market_Hint(*this);
    return false;
}

void Archive_MarketCtrl::SaveChoice() {
    auto& model = GoodsDataDBModel::Instance();
    // Every flag is cleared before the chosen ones are set, so goods dropped from the choice lose
    // theirs. Only a flag per goods is kept; the order of choosing is not saved.
    for (auto& state : PlayerPrfsTools::PlayData().goodsStateList.listGoodsState) {
        state.tag_sell = false;
        if (auto* row = model.GetMutable(state.leafID)) row->tag_sell = false;
    }
    for (const std::int32_t id : selectGoodsIndexList) {
        if (GoodsState* state = FirstState(id)) state->tag_sell = true;
        if (auto* row = model.GetMutable(id)) row->tag_sell = true;
    }
    Save();
}

void Archive_MarketCtrl::Btn_Affirm() {
    // With too few goods this opens the restore popup and nothing is saved.
    if (!IsLeaveMarketPanel()) return;
    SaveChoice();
    Play(SoundType::PopTab);
    MenuMessage("tx_code_MaxGoodsCount");
}

void Archive_MarketCtrl::OnHidden() {
    // An incomplete choice is not written, so the last full one stays in the save and
    // ResetSelectGoods can bring it back.
    if (isInited && static_cast<int>(selectGoodsIndexList.size()) == maxSellGoodsCount) SaveChoice();
}

void Archive_MarketCtrl::GoodsIsSelect(std::int32_t goodsID, bool isSelect) {
    // Checks neither the limit nor duplicates; ResetSelectGoods empties the list before it calls
    // this.
    if (isSelect) selectGoodsIndexList.push_back(goodsID);
    if (const auto found = goodsDic.find(goodsID); found != goodsDic.end()) found->second->ShowGoods(isSelect);
}

void Archive_MarketCtrl::ResetSelectGoods() {
    selectGoodsIndexList.clear();
    Play(SoundType::Click);
    std::vector<std::int32_t> saved;
    for (const auto& state : PlayerPrfsTools::PlayData().goodsStateList.listGoodsState)
        if (state.tag_sell) saved.push_back(state.leafID);
    // ShowGoods(false) removes the button from sellArea, so the loop takes the front element each
    // time instead of iterating. The count fixed beforehand bounds the number of rounds.
    const std::size_t chosenButtons = sellArea.size();
    for (std::size_t i = 0; i < chosenButtons && !sellArea.empty(); ++i) sellArea.front()->ShowGoods(false);
    for (const std::int32_t id : saved) GoodsIsSelect(id, true);
    // Buttons that passed through the stock on their way back to the chosen area leave gaps, so
    // the slots are dealt once at the end.
    SortRepertory();
    ShowTextAlterGoods();
}

// --- The restore popup ----------------------------------------------------------------------------------------

Archive_Market_Hint::Archive_Market_Hint(engine::Node* parent) : engine::Panel(parent, "Archive_Market_Hint", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Caption(btnYes, "tx_ui_ok");
    Caption(btnNo, "tx_ui_cancel");
    btnYes.onClick.Add([this] { Btn_OnClikTip(true); }, this);
    btnNo.onClick.Add([this] { Btn_OnClikTip(false); }, this);
}

void Archive_Market_Hint::ShowMag(Archive_MarketCtrl& page) {
    m_archive_MarketCtrl = page;
    txContent.SetText(Tx("tx_ui_archiveMarketRestore"));
    SetActive(true);
}

void Archive_Market_Hint::Btn_OnClikTip(bool isYes) {
    Play(SoundType::Click);
    // Refusing only closes the popup and keeps the incomplete choice on the page. The page is
    // reached through a reference that is checked before use.
    if (isYes)
        if (auto* page = m_archive_MarketCtrl.get()) page->ResetSelectGoods();
    SetActive(false);
}

}  // namespace economy
