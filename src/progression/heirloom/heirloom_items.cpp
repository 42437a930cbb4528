/*
 * Holds the list items, lists and grooves that the equip tab and the star-up tab share;
 * funtionType decides which behaviour applies. The entity ties them together: items enter
 * themselves in its slots when built, grooves in SetData, and HeirloomEntity::UpdateUI reaches the
 * items through those slots. Its flags tag_equip and tag_inStarGroove must be set before a redraw,
 * because items read them and drop the entity's groove reference when the flag is down. Groove
 * clips drive the rest by named events, which lower the input mask after an unlock or start the
 * star-up once an effect has ended.
 */
#include "progression/heirloom/heirloom_items.h"

#include "core/menu/main_ctrl.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_equip.h"
#include "progression/heirloom/heirloom_up_star.h"

namespace progression {
namespace {

constexpr const char* kWhite = "#FFFFFFFF";
constexpr const char* kDimmed = "#8A8480FF";
constexpr const char* kUnlockClip = "HeirloomGroove_Unlock";
constexpr const char* kEffectClip = "Effect_A";
/// The star-up follows the end of a groove's effect by this much.
constexpr double kUpStartDelay = 0.5;

// Null while the menu does not exist, so callers test the result before use.
HeirloomEquip* EquipTab() {
    auto menu = core::MainCtrl::instance;
    return menu ? menu->heirloomEquip : nullptr;
}
HeirloomUpStar* UpStarTab() {
    auto menu = core::MainCtrl::instance;
    return menu ? menu->heirloomUpStar : nullptr;
}

}  // namespace

// The slots are filled by the item constructor, and an heirloom whose lists have not been built
// has empty ones, which are skipped.
void HeirloomEntity::UpdateUI() {
    for (auto* item : {item_equip_all.get(), item_equip.get(), item_upStar_all.get(), item_upStar.get()})
        if (item) item->UpdateUI();
}

// --- Items ------------------------------------------------------------------------------------------------

HeirloomEquipItem::HeirloomEquipItem(engine::Node* parent, HeirloomEntity& entity, HeirloomItemFuntionType type,
                                     bool index)
    : engine::Panel(parent, ""), heirloomEntity(&entity), funtionType(type) {
    // Picks which of the entity's four slots this item fills. `index` is true on a quality's own
    // tab, so an equip item built with false lands in item_equip_all. An item built later for the
    // same slot takes it over.
    const bool equip = type == HeirloomItemFuntionType::Equip;
    (equip ? (index ? entity.item_equip : entity.item_equip_all)
           : (index ? entity.item_upStar : entity.item_upStar_all)) = this;
    objHasEquiped.Set("text", LangText("tx_ui_heirloomWorn"));
    btn.onClick.Add([this] { Click(); });
    txUpStarGrooveNo.SetText({});
    UpdateUI();
    objLock.SetActive(false);
}

void HeirloomEquipItem::UpdateUI() {
    auto* entity = heirloomEntity.get();
    if (!entity) return;
    look.Show(*entity);
    objHasEquiped.SetActive(entity->saveData.tag_equip);
    if (funtionType == HeirloomItemFuntionType::Equip) {
        // Redrawing an heirloom that is not worn also cuts its tie to the groove, so tag_equip has
        // to be up before a redraw of an heirloom just equipped.
        if (!entity->saveData.tag_equip) entity->heirloomEquipGroove_equip_new.reset();
    } else if (entity->tag_inStarGroove) {
        bgMaskUpStarGroove.SetActive(true);
        bg.SetSprite(spBg_1);
    } else {
        txUpStarGrooveNo.SetText({});
        // The same holds on the star-up side: once tag_inStarGroove is down, the redraw drops the
        // groove reference and takes the mask off.
        entity->heirloomEquipGroove_upStar_new.reset();
        bgMaskUpStarGroove.SetActive(false);
        bg.SetSprite(spBg_0);
    }
}

void HeirloomEquipItem::UpdateUIForStar(int star) {
    objLock.SetActive(false);
    // A star of -1 lifts the filter. With 2, an heirloom at star 2 stays plain while one at star 3
    // is dimmed and shows the lock, as does an item whose entity is gone.
    const bool plain = star == -1 || (heirloomEntity && heirloomEntity->Star() == star);
    objBgMask.SetActive(!plain);
    objLock.SetActive(!plain);
    for (auto* image : {&look.icon, &bg, &look.starLv}) image->SetColor(plain ? kWhite : kDimmed);
    Set("dimmed", !plain);
}

void HeirloomEquipItem::Click() {
    Play(SoundType::HeirloomClick);
    if (funtionType == HeirloomItemFuntionType::Equip) {
        Play(SoundType::Click);
        // Equipping is not done by the click itself; the message decides between equip and
        // discharge from the entity's state.
        if (auto menu = core::MainCtrl::instance; menu && menu->heirloomEquipItemMsg)
            menu->heirloomEquipItemMsg->Init(*this, false);
        return;
    }
    if (auto* tab = UpStarTab()) {
        // The choice comes first, so that the tip is checked against the grooves as they are
        // afterwards.
        tab->ChooseItem_New(*this);
        tab->CheckTip();
    }
}

// --- Lists ------------------------------------------------------------------------------------------------

HeirloomEquipCollection::HeirloomEquipCollection(engine::Node* parent, HeirloomQuality quality,
                                                 HeirloomItemFuntionType type)
    : engine::Panel(parent, ""), quality(quality), heirloomItemFuntionType(type) {
    // ALL is written out here and does not go through QualityName, which names the single
    // qualities.
    Set("quality", std::string(quality == HeirloomQuality::ALL ? "ALL" : QualityName(quality)));
    txEmpty.SetText(LangText("tx_ui_heirloomNoItem"));
}

void HeirloomEquipCollection::Init() {
    // Takes a fresh set of references from the registry; the rows on screen do not change until
    // UpdateItem runs.
    listEntity.clear();
    for (auto* entity : HeirloomCtrl::Instance().GetCurHeirloomList(quality)) listEntity.emplace_back(entity);
}

void HeirloomEquipCollection::UpdateItem() {
    tfContent.Clear();
    // Passed on as the item's `index`, so rows of the ALL list and rows of a quality list fill
    // different slots and one heirloom can be redrawn in both.
    const bool qualityTab = quality != HeirloomQuality::ALL;
    // Runs backwards, so the registry's last entry stands on top: A, B, C are shown as C, B, A.
    // References that have gone empty are left out.
    for (auto it = listEntity.rbegin(); it != listEntity.rend(); ++it)
        if (auto* entity = it->get()) tfContent.Add(*entity, heirloomItemFuntionType, qualityTab);
    // Counts rows and not references, so a list whose entities have all gone still shows the empty
    // text.
    txEmpty.SetActive(tfContent.Size() == 0);
}

void HeirloomEquipCollection::ShowSameStarItem(int star) {
    for (auto& item : tfContent) item->UpdateUIForStar(star);
}

// --- Grooves ----------------------------------------------------------------------------------------------

HeirloomEquipGroove_New::HeirloomEquipGroove_New(engine::Node* parent, std::string name, HeirloomItemFuntionType type,
                                                 int number)
    : engine::Panel(parent, std::move(name)), funtionType(type), listNo(number) {
    btn.onClick.Add([this] { Click(); });
    btnUnlock.onClick.Add([this] { ShowUnlockTab_Equip(); });
    // The names are matched against events sent by the clips, so a spelling such as OverEffectAin
    // has to stay the same on both sides; an unknown name is ignored.
    ani.onEvent.Add([this](const std::string& event) {
        if (event == "PlayUnlockAni_Before") PlayUnlockAni_Before();
        if (event == "PlayUnlockAni_After") PlayUnlockAni_After();
        if (event == "OverAniEffect_A") OverAniEffect_A();
        if (event == "OverEffectAin") OverEffectAin();
    });
    UpdateUI();
}

// Puts an entity in and marks it as held, or empties the groove on null. The entity that was there
// before keeps its flag and its reference, so the caller clears those, as DischargeItem_New does.
// Nothing is saved here.
void HeirloomEquipGroove_New::SetData(HeirloomEntity* entity) {
    heirloomEntity = entity;
    if (entity && funtionType == HeirloomItemFuntionType::Equip) {
        entity->saveData.tag_equip = true;
        entity->heirloomEquipGroove_equip_new = this;
    }
    if (entity && funtionType == HeirloomItemFuntionType::UpStar) {
        entity->tag_inStarGroove = true;
        entity->heirloomEquipGroove_upStar_new = this;
    }
    UpdateUI();
}

void HeirloomEquipGroove_New::UpdateUI() {
    auto* entity = heirloomEntity.get();
    // An empty groove cannot be clicked, as there is no heirloom to show or take out.
    btn.SetInteractable(entity != nullptr);
    Set("filled", entity != nullptr);
    if (!entity) {
        bgIcon.SetSprite("ui/scroll_tile");
        look.Clear();
        look.stars.SetActive(false);
        return;
    }
    look.Show(*entity);
    look.stars.SetActive(true);
}

// Draws from tag_unlock and unlockCost, so both have to be set first.
void HeirloomEquipGroove_New::UpdateLockState_Equip() {
    objLock.SetActive(!tag_unlock);
    Set("locked", !tag_unlock);
    if (tag_unlock) {
        bgIcon.SetActive(true);
        // An open but empty groove keeps its stars hidden; a filled one keeps what UpdateUI drew.
        if (!heirloomEntity) look.stars.SetActive(false);
        return;
    }
    txUnlockCost.SetText(engine::FormatDouble(unlockCost) + LangText("tx_code_useDiaUnlock"));
    look.stars.SetActive(false);
    bgIcon.SetActive(false);
}

void HeirloomEquipGroove_New::Click() {
    Play(SoundType::Click);
    if (funtionType == HeirloomItemFuntionType::Equip) {
        // The message works on a list item, so the groove lends the heirloom's item from the tab
        // of every quality; without one the click does nothing more.
        if (auto menu = core::MainCtrl::instance;
            menu && menu->heirloomEquipItemMsg && heirloomEntity && heirloomEntity->item_equip_all)
            menu->heirloomEquipItemMsg->Init(*heirloomEntity->item_equip_all, false);
        return;
    }
    auto* tab = UpStarTab();
    if (auto* entity = heirloomEntity.get()) {
        // The flag goes down before the redraw, since the star-up items read it to take off their
        // mask and drop the reference to this groove.
        entity->tag_inStarGroove = false;
        entity->UpdateUI();
        heirloomEntity.reset();
        UpdateUI();
    }
    if (!tab) return;
    // With the last heirloom taken out there is no star left to match, so -1 makes every item
    // plain again.
    if (tab->AllGroovesEmpty()) tab->ShowAllSameStarItem(-1);
    tab->CheckTip();
}

void HeirloomEquipGroove_New::ShowUnlockTab_Equip() {
    Play(SoundType::Click);
    if (auto* tab = EquipTab()) tab->heirloomUnlockGroove_Equip.Init(*this);
}

void HeirloomEquipGroove_New::PlayUnlockAni() { ani.Play(kUnlockClip); }

void HeirloomEquipGroove_New::PlayUnlockAni_Before() {
    // The mask stays up until PlayUnlockAni_After, so the clip has to send both events or input
    // stays blocked.
    if (auto* tab = EquipTab()) tab->objGrooveMask.SetActive(true);
}

void HeirloomEquipGroove_New::PlayUnlockAni_After() {
    // tag_unlock was already refreshed when the purchase went through; this draws the open groove
    // before input is let back in.
    UpdateLockState_Equip();
    if (auto* tab = EquipTab()) tab->objGrooveMask.SetActive(false);
}

void HeirloomEquipGroove_New::PlayAniEffect_A() { ani.Play(kEffectClip); }

void HeirloomEquipGroove_New::OverAniEffect_A() {
    // Hidden during the star-up effect and shown again in UpStart.
    look.icon.SetActive(false);
    look.starLv.SetActive(false);
    if (auto* tab = UpStarTab()) tab->OverAniEffect_A();
}

void HeirloomEquipGroove_New::OverEffectAin() {
    engine::Log().debug("动画结束");
    // The wait runs as a routine, so this event handler returns at once and UpStart follows 0.5
    // seconds later.
    engine::CurrentRuntime().Routines().Start(*this, DelayedUpStart(), "star-up after the effect");
}

engine::Routine HeirloomEquipGroove_New::DelayedUpStart() {
    co_await engine::Seconds{kUpStartDelay};
    UpStart();
}

void HeirloomEquipGroove_New::UpStart() {
    // The icon and star level are made visible before the tab starts the star-up, which undoes
    // what OverAniEffect_A hid.
    look.icon.SetActive(true);
    look.starLv.SetActive(true);
    if (auto* tab = UpStarTab()) tab->UpStartFromEffect();
}

}  // namespace progression
