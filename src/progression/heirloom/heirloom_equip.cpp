/*
 * Drives the equip tab, from picking an heirloom to storing what the grooves hold. A click on a
 * list item or a filled groove opens the item message, whose button calls ChooseItem_New or
 * DischargeItem_New; these change a groove and its entity, and AfterEquipChange then writes the
 * saves and redraws both. A worn heirloom is recorded in three places that have to agree: the
 * groove's entity reference, the entity's reference back to the groove, and the tag_equip flag in
 * its save record. Init has to run before the grooves are used, since it gives them their numbers,
 * prices, lock states and contents from the registry and the player's save.
 */
#include "progression/heirloom/heirloom_equip.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/equip_rules.h"
#include "progression/heirloom/heirloom_ctrl.h"

namespace progression {

// A quality outside N to SSR, ALL among them, falls to the HeirloomAll tab.
TabType_Normal TabOfQuality(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N: return TabType_Normal::N;
        case HeirloomQuality::R: return TabType_Normal::R;
        case HeirloomQuality::SR: return TabType_Normal::SR;
        case HeirloomQuality::SSR: return TabType_Normal::SSR;
        default: return TabType_Normal::HeirloomAll;
    }
}

std::string QualityTabText(HeirloomQuality quality) {
    return quality == HeirloomQuality::ALL ? LangText("tx_ui_qualityAll") : std::string(QualityName(quality));
}

// --- Unlock dialog -------------------------------------------------------------------------------------

HeirloomUnlockGroove_Equip::HeirloomUnlockGroove_Equip(engine::Node* parent)
    : engine::Panel(parent, "HeirloomUnlockGroove_Equip", false) {
    MakePopup(*this, "HeirloomUnlockGroove_Equip");
    btnOK.Set("text", LangText("tx_ui_heirloomUnlockOK"));
    btnOK.onClick.Add([this] { Unlock(); });
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void HeirloomUnlockGroove_Equip::Init(HeirloomEquipGroove_New& groove) {
    // The groove is kept by reference because the answer comes later, in Unlock, which reads its
    // number and price again from there.
    curEquipGroove_New = &groove;
    txCost.SetText(engine::Format(LangText("tx_ui_heirloomUnlockAsk"), {engine::FormatDouble(groove.unlockCost)}));
    SetActive(true);
}

void HeirloomUnlockGroove_Equip::Unlock() {
    auto* groove = curEquipGroove_New.get();
    // The dialog closes before anything is checked, so it is gone on success, on too few diamonds
    // and on a lost groove alike.
    SetActive(false);
    if (!groove) return;
    auto& save = PlayerPrfsTools::PlayData();
    // The number and price come from HeirloomEquip::Init; groove 1, for example, asks for 200. On
    // a refusal the diamond hint is shown and the groove keeps its lock.
    if (!EquipRules::UnlockGroove(save, groove->listNo, groove->unlockCost)) {
        if (auto hints = core::MainHintCtrl::instance) {
            hints->ShowDiamondNotEnough();
            hints->ShowHintText();
        }
        return;
    }
    Play(SoundType::CostMoney);
    if (auto menu = core::MainCtrl::instance) {
        // The unlock flags are read back from the save for every groove, so the opened one has
        // tag_unlock set before its clip starts; the clip's closing event draws the lock state
        // from that flag.
        if (menu->heirloomEquip) menu->heirloomEquip->UpdateGrooveUnlockState();
        menu->UpdateDiamond();
    }
    groove->PlayUnlockAni();
}

// --- Item message ----------------------------------------------------------------------------------------

HeirloomEquipItemMsg::HeirloomEquipItemMsg(engine::Node* parent)
    : engine::Panel(parent, "HeirloomEquipItemMsg", false) {
    MakePopup(*this, "HeirloomEquipItemMsg");
    btnEquip.Set("text", LangText("tx_ui_heirloomEquip"));
    objBtnDischarge.Set("text", LangText("tx_ui_heirloomDischarge"));
    btnEquip.onClick.Add([this] { Click_Equip(); });
    objBtnDischarge.onClick.Add([this] { Click_Discharge(); });
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void HeirloomEquipItemMsg::Init(HeirloomEquipItem& item, bool groove) {
    heirloomEquipItem = &item;
    heirloomEntity = item.heirloomEntity;
    tag_groove = groove;
    // UpdateUI reads the entity and tag_groove, so both are set before it runs.
    UpdateUI();
    SetActive(true);
}

void HeirloomEquipItemMsg::UpdateUI() {
    auto* entity = heirloomEntity.get();
    if (!entity) return;
    auto menu = core::MainCtrl::instance;
    const bool equipped = entity->saveData.tag_equip;
    btnEquip.SetActive(!equipped);
    objBtnDischarge.SetActive(equipped);
    // Room is worked out while drawing, and Click_Equip relies on the stored result. A missing
    // menu or equip tab counts as no room, the same as a free index of -1.
    if (!equipped && !tag_groove) {
        tag_noRoom = !menu || !menu->heirloomEquip || menu->heirloomEquip->GetFreeGrooveIndex() == -1;
        btnEquip.Set("grey", tag_noRoom);
        btnEquip.Set("textColor", tag_noRoom ? (menu ? menu->cl_gray : "") : (menu ? menu->cl_brown : ""));
    }
    look.Show(*entity);
    txSkill.SetText(entity->GetSpecialWord());
}

void HeirloomEquipItemMsg::Click_Equip() {
    auto menu = core::MainCtrl::instance;
    // Without room the click gives a message asking for a discharge and changes nothing; the panel
    // closes either way.
    if (tag_noRoom) {
        MenuMessage(LangText("tx_code_dischargeHeirloom"), SoundType::ClickFail);
    } else if (menu && menu->heirloomEquip && heirloomEquipItem) {
        Play(SoundType::HeirloomLoad);
        menu->heirloomEquip->ChooseItem_New(*heirloomEquipItem);
    }
    SetActive(false);
}

void HeirloomEquipItemMsg::Click_Discharge() {
    Play(SoundType::HeirloomUnload);
    // A message opened from a groove also carries a list item, the heirloom's item on the tab of
    // every quality, so both ways in end in the same discharge.
    if (auto menu = core::MainCtrl::instance; menu && menu->heirloomEquip && heirloomEquipItem)
        menu->heirloomEquip->DischargeItem_New(*heirloomEquipItem);
    SetActive(false);
}

// --- The tab --------------------------------------------------------------------------------------------

HeirloomEquip::HeirloomEquip(engine::Node* parent)
    : engine::Panel(parent, "HeirloomEquip", false), heirloomUnlockGroove_Equip(this) {
    Set("view", std::string("HeirloomEquip"));
    for (int i = 0; i < grooveCount; ++i)
        listHeirloomEquipGrooves_New[static_cast<std::size_t>(i)] = std::make_unique<HeirloomEquipGroove_New>(
            &grooves, "groove" + std::to_string(i), HeirloomItemFuntionType::Equip, i);
    // Each quality gets a list and a tab button made together; objRelationCont ties the button to
    // the list it shows. The order of kListQualities puts the tab of every quality first, which
    // OnShown relies on when it shows the first tab.
    for (const auto quality : kListQualities) {
        auto& list = *listCollection.emplace_back(
            std::make_unique<HeirloomEquipCollection>(this, quality, HeirloomItemFuntionType::Equip));
        auto& tab =
            *tabButtons.emplace_back(std::make_unique<TabBase_Normal>(&tabCtrl_Normal, "", TabOfQuality(quality)));
        tab.Set("text", QualityTabText(quality));
        tab.objRelationCont = &list;
        tabCtrl_Normal.btns.emplace_back(&tab);
    }
    // The mask is modal on the popup layer so that it takes the input while an unlock clip runs;
    // the groove's clip events raise and lower it.
    objGrooveMask.SetModal(true);
    objGrooveMask.SetLayer(engine::layer::kPopup);
    auto& registry = HeirloomCtrl::Instance();
    // The registry asks this tab for the live groove contents through the callback. It captures
    // this, so the destructor has to clear it or the registry would call into a destroyed panel.
    registry.equipGrooveContents = [this] { return GrooveContents(); };
}

HeirloomEquip::~HeirloomEquip() { HeirloomCtrl::Instance().equipGrooveContents = nullptr; }

// Null when no list has that quality, as for None; UpdateCollection then does nothing.
HeirloomEquipCollection* HeirloomEquip::Collection(HeirloomQuality quality) const {
    for (const auto& list : listCollection)
        if (list->quality == quality) return list.get();
    return nullptr;
}

void HeirloomEquip::Init() {
    for (auto& list : listCollection) list->Init();
    UpdateAllCollection();
    for (int i = 0; i < grooveCount; ++i) {
        auto& groove = *listHeirloomEquipGrooves_New[static_cast<std::size_t>(i)];
        groove.listNo = i;
        // Prices are set before the lock states are drawn, because a locked groove prints its
        // price. Groove 0 gets 0, grooves 1 and 2 get 200.
        groove.unlockCost = listUnlockGrooveCost[static_cast<std::size_t>(i)];
    }
    UpdateGrooveUnlockState();
    UpdateGrooveData();
}

void HeirloomEquip::UpdateCollection(HeirloomQuality quality) {
    auto* list = Collection(quality);
    if (!list) return;
    // Init collects the entities and UpdateItem builds rows from them; in the other order the rows
    // would show the previous collection.
    list->Init();
    list->UpdateItem();
}

void HeirloomEquip::UpdateAllCollection() {
    for (auto& list : listCollection) {
        list->Init();
        list->UpdateItem();
    }
}

void HeirloomEquip::UpdateGrooveUnlockState() {
    const auto& unlock = PlayerPrfsTools::PlayData().heirloomEquipGrooveUnlockSave.listUnlock;
    for (std::size_t i = 0; i < listHeirloomEquipGrooves_New.size(); ++i) {
        auto& groove = *listHeirloomEquipGrooves_New[i];
        // A groove past the end of the saved flags counts as locked: with flags {1, 0}, groove 0
        // is open, groove 1 is shut by its flag and groove 2 by the missing entry.
        groove.tag_unlock = i < unlock.size() && unlock[i] != 0;
        groove.UpdateLockState_Equip();
    }
}

void HeirloomEquip::UpdateGrooveData() {
    auto& registry = HeirloomCtrl::Instance();
    for (std::size_t i = 0; i < listHeirloomEquipGrooves_New.size(); ++i) {
        // A list shorter than the grooves reads as empty for the rest. A number for which Find
        // gives no entity empties the groove as well.
        const std::int32_t markID = i < registry.listEquip.size() ? registry.listEquip[i] : HeirloomCtrl::kEmpty;
        auto* entity = registry.Find(markID);
        auto& groove = *listHeirloomEquipGrooves_New[i];
        groove.heirloomEntity = entity;
        // DischargeItem_New finds the groove through this reference, so it is restored along with
        // the contents. SetData is not used here, which leaves tag_equip as it was loaded.
        if (entity) entity->heirloomEquipGroove_equip_new = &groove;
        groove.UpdateUI();
    }
}

// The position in the result is the groove's number, so empty grooves must keep their place: an
// heirloom numbered 12 in the middle groove gives {-1, 12, -1}.
std::vector<std::int32_t> HeirloomEquip::GrooveContents() const {
    std::vector<std::int32_t> contents;
    for (const auto& groove : listHeirloomEquipGrooves_New)
        contents.push_back(groove->heirloomEntity ? groove->heirloomEntity->MarkID() : HeirloomCtrl::kEmpty);
    return contents;
}

// Combines live contents with the saved unlock flags: contents {12, -1, -1} with flags {1, 0, 1}
// give 2, since groove 1 is empty but shut.
int HeirloomEquip::GetFreeGrooveIndex() const {
    return EquipRules::GetFreeGrooveIndex(GrooveContents(),
                                          PlayerPrfsTools::PlayData().heirloomEquipGrooveUnlockSave.listUnlock);
}

bool HeirloomEquip::CheckSameEquip(const HeirloomEquipItem& item) const {
    return item.heirloomEntity && EquipRules::CheckSameEquip(HeirloomCtrl::Instance().listEquip, *item.heirloomEntity);
}

void HeirloomEquip::ChooseItem_New(HeirloomEquipItem& item) {
    auto* entity = item.heirloomEntity.get();
    if (!entity) return;
    // The check for the same heirloom comes before the search for a groove, so a refused item
    // leaves grooves and saves untouched.
    if (CheckSameEquip(item)) {
        MenuMessage(LangText("tx_code_notAllowEquipSameItem"), SoundType::ClickFail);
        return;
    }
    Play(SoundType::Click);
    const int free = GetFreeGrooveIndex();
    if (free < 0) return;
    auto& groove = *listHeirloomEquipGrooves_New[static_cast<std::size_t>(free)];
    // SetData sets tag_equip and the reference back to the groove, which must be done before the
    // save is written.
    groove.SetData(entity);
    AfterEquipChange(*entity, groove);
}

void HeirloomEquip::DischargeItem_New(HeirloomEquipItem& item) {
    auto* entity = item.heirloomEntity.get();
    if (!entity) return;
    // The groove is fetched before the reference to it is dropped, since it is still needed for
    // emptying, saving and redrawing.
    auto* groove = entity->heirloomEquipGroove_equip_new.get();
    entity->saveData.tag_equip = false;
    // Emptying a groove does not touch the entity that was in it, so its flag and its reference
    // are cleared here by hand.
    if (groove) groove->SetData(nullptr);
    entity->heirloomEquipGroove_equip_new.reset();
    if (groove) AfterEquipChange(*entity, *groove);
}

// Called once groove and entity agree on the new state: the heirloom records and the equip data
// are written, then the list items and the groove are redrawn from it.
void HeirloomEquip::AfterEquipChange(HeirloomEntity& entity, HeirloomEquipGroove_New& groove) {
    PlayerPrfsTools::WriteHeirloomData(nullptr, false, HeirloomQuality::None);
    PlayerPrfsTools::WriteHeirloomEquipData();
    entity.UpdateUI();
    groove.UpdateUI();
}

void HeirloomEquip::OnShown() {
    txSkillDiscribe.SetText({});
    tabCtrl_Normal.ShowFirstTab();
}

}  // namespace progression
