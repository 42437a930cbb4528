/*
 * Drives the screen side of raising a star, while StarUpRules decides what is allowed and changes
 * the stored data. A tapped heirloom goes into the first free groove, where groove 0 is the target
 * and grooves 1 and 2 are the materials. The button's check leads to a refusal message, a question
 * about equipped materials, or the effect. StartEffect sets m_pending and UpStartFromEffect calls
 * ActUpStar only while it is set, so a repeated end signal changes nothing. ActUpStar then redraws
 * this tab and the equip tab from the changed data.
 */
#include "progression/heirloom/heirloom_up_star.h"

#include "core/menu/main_ctrl.h"
#include "engine/text.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_equip.h"
#include "progression/heirloom/star_up_rules.h"

namespace progression {
namespace {

// Does nothing when there is no main menu. StartEffect turns the mask on and ActUpStar has to turn
// it off on its refused path as well as on success, or it would stay over the menu.
void MenuAniMask(bool shown) {
    if (auto menu = core::MainCtrl::instance) menu->objAniMask.SetActive(shown);
}

}  // namespace

HeirloomUpStarHint::HeirloomUpStarHint(engine::Node* parent) : engine::Panel(parent, "HeirloomUpStarHint", false) {
    MakePopup(*this, "HeirloomUpStarHint");
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void HeirloomUpStarHint::Init(HeirloomEntity& entity) {
    const int star = entity.Star();
    lookBefore.Show(entity, star);
    lookAfter.Show(entity, star + 1);
    // Without a table row the text is empty and the count is 0, so the loop is skipped and the
    // popup still opens.
    std::string text = entity.oriData ? entity.oriData->GetSkillDescribe() : std::string();
    const int count = entity.oriData ? entity.oriData->skillParamsCount : 0;
    // Parameter i fills the placeholder with the same number: "{0}" takes parameter 0, "{1}"
    // parameter 1. Each becomes two values joined by an arrow, and a value that is not found
    // leaves its side blank instead of leaving the placeholder in the text.
    for (int i = 0; i < count; ++i) {
        const auto* was = GetParam(entity.listSkillParams, i, star - 1);
        const auto* now = GetParam(entity.listSkillParams, i, star);
        text = engine::ReplaceAll(text, "{" + std::to_string(i) + "}",
                                  "<color=#FF0000FF>" + (was ? was->value : std::string()) + "→" +
                                      (now ? now->value : std::string()) + "</color>");
    }
    // The replaced values carry colour tags, so the label needs rich text to show them as colour.
    txDiscribe.SetRich(true);
    txDiscribe.SetText(text);
    SetActive(true);
}

HeirloomUpStar::HeirloomUpStar(engine::Node* parent)
    : engine::Panel(parent, "HeirloomUpStar", false), heirloomUpStarHint(this) {
    Set("view", std::string("HeirloomUpStar"));
    for (int i = 0; i < kGrooves; ++i)
        listHeirloomEquipGrooves_New[static_cast<std::size_t>(i)] = std::make_unique<HeirloomEquipGroove_New>(
            &grooves, "groove" + std::to_string(i), HeirloomItemFuntionType::UpStar, i);
    for (const auto quality : kListQualities) {
        // The lists and tabs are held by unique_ptr, so the objects stay where they are when the
        // vectors grow. The tab's link to its list and the controller's link to the tab rely on
        // that.
        auto& list = *listCollection.emplace_back(
            std::make_unique<HeirloomEquipCollection>(this, quality, HeirloomItemFuntionType::UpStar));
        auto& tab =
            *tabButtons.emplace_back(std::make_unique<TabBase_Normal>(&tabCtrl_Normal, "", TabOfQuality(quality)));
        tab.Set("text", QualityTabText(quality));
        tab.objRelationCont = &list;
        tabCtrl_Normal.btns.emplace_back(&tab);
    }
    btnUpStar.Set("text", LangText("tx_ui_heirloomUpStarBtn"));
    btnUpStar.onClick.Add([this] { CheckUpStar(); });
    MakePopup(objCostEquipedItemAskTab, "HeirloomEatEquipped");
    txAsk.SetText(LangText("tx_ui_heirloomEatEquipped"));
    btnAskOK.Set("text", LangText("tx_ui_heirloomEatOK"));
    // Goes to the effect without a second check of the grooves. AskEquipped is answered only after
    // the target, star limit and empty groove tests have passed, so the question was the last
    // thing left open.
    btnAskOK.onClick.Add([this] {
        Play(SoundType::Click);
        objCostEquipedItemAskTab.SetActive(false);
        StartEffect();
    });
    btnAskCancel.Set("text", LangText("tx_ui_heirloomEatCancel"));
    // Only the question is closed; the grooves keep their heirlooms and the button can be pressed
    // again.
    btnAskCancel.onClick.Add([this] {
        Play(SoundType::Close);
        objCostEquipedItemAskTab.SetActive(false);
    });
    objEffect.Set("view", std::string("HeirloomUpEffect_B"));
}

HeirloomEquipCollection* HeirloomUpStar::Collection(HeirloomQuality quality) const {
    for (const auto& list : listCollection)
        if (list->quality == quality) return list.get();
    return nullptr;
}

void HeirloomUpStar::Init() {
    UpdateAllCollection();
    ClearChoose();
}

void HeirloomUpStar::UpdateCollection(HeirloomQuality quality) {
    if (auto* list = Collection(quality)) {
        list->Init();
        list->UpdateItem();
    }
}

void HeirloomUpStar::UpdateAllCollection() {
    for (auto& list : listCollection) {
        list->Init();
        list->UpdateItem();
    }
}

// Null while groove 0 is empty; the groove's reference is only read here, not changed.
HeirloomEntity* HeirloomUpStar::Target() const { return listHeirloomEquipGrooves_New[0]->heirloomEntity.get(); }

// Holds one entry per material groove, with null for an empty one, so the size is always 2. The
// null entries are how CheckUpStar notices an unfilled groove; leaving them out would make a
// half-filled set look complete.
std::vector<HeirloomEntity*> HeirloomUpStar::Materials() const {
    std::vector<HeirloomEntity*> materials;
    for (std::size_t i = 1; i < listHeirloomEquipGrooves_New.size(); ++i)
        materials.push_back(listHeirloomEquipGrooves_New[i]->heirloomEntity.get());
    return materials;
}

// Target first, then the materials, nulls included. Both users, AllGroovesEmpty and CanPlace, skip
// the nulls.
std::vector<HeirloomEntity*> HeirloomUpStar::Placed() const {
    std::vector<HeirloomEntity*> placed{Target()};
    for (auto* material : Materials()) placed.push_back(material);
    return placed;
}

bool HeirloomUpStar::AllGroovesEmpty() const {
    for (const auto* entity : Placed())
        if (entity) return false;
    return true;
}

void HeirloomUpStar::CheckTip() {
    txTip.SetText(LangText(AllGroovesEmpty() ? "tx_ui_heirloomShengXingTip" : "tx_ui_heirloomShengXingTip2"));
}

void HeirloomUpStar::ChooseItem_New(HeirloomEquipItem& item) {
    Play(SoundType::Click);
    auto* entity = item.heirloomEntity.get();
    // An heirloom already tagged as lying in a groove is ignored, so one heirloom cannot be both
    // target and material.
    if (!entity || entity->tag_inStarGroove) return;
    // Only heirlooms of the star the placed ones share may join them.
    if (!StarUpRules::CanPlace(*entity, Placed())) return;
    // Takes the lowest free groove: with 0 and 2 filled, the next heirloom goes into 1. When all
    // three are filled the loop ends and nothing changes.
    for (auto& groove : listHeirloomEquipGrooves_New) {
        if (groove->heirloomEntity) continue;
        groove->SetData(entity);
        entity->UpdateUI();
        // CanPlace has passed, so this star is also the star of everything placed before it.
        curStarLv = entity->Star();
        ShowAllSameStarItem(curStarLv);
        return;
    }
}

void HeirloomUpStar::ShowAllSameStarItem(int star) {
    for (auto& list : listCollection) list->ShowSameStarItem(star);
}

void HeirloomUpStar::CheckUpStar() {
    using StarUpRules::Check;
    switch (StarUpRules::CheckUpStar(Target(), Materials())) {
        case Check::PutFirst: MenuMessage(LangText("tx_code_heirloomPutFirstHeirloom"), SoundType::ClickFail); return;
        case Check::AtStarLimit: MenuMessage(LangText("tx_code_heirloomToStarLimit"), SoundType::ClickFail); return;
        case Check::PutFull: MenuMessage(LangText("tx_code_heirloomPutFullHeirloom"), SoundType::ClickFail); return;
        case Check::AskEquipped: objCostEquipedItemAskTab.SetActive(true); return;
        case Check::Ready: StartEffect(); return;
    }
}

void HeirloomUpStar::StartEffect() {
    // Further calls are ignored from here until ActUpStar clears the flag.
    if (m_pending) return;
    m_pending = true;
    MenuAniMask(true);
    objEffect.SetActive(true);
    // Only the target's groove plays the effect whose end raises the star, so one confirmation raises it once.
    listHeirloomEquipGrooves_New[0]->PlayAniEffect_A();
}

void HeirloomUpStar::OverAniEffect_A() { objEffect.Set("burst", true); }

void HeirloomUpStar::UpStartFromEffect() {
    if (!m_pending) return;
    ActUpStar();
}

void HeirloomUpStar::ActUpStar() {
    // Cleared before the grooves are checked again, so that a refused star-up does not block the
    // next one.
    m_pending = false;
    auto* target = Target();
    const auto materials = Materials();
    // The grooves are read afresh because time has passed since the button was pressed.
    // AskEquipped must not be refused here: equipped materials still carry their tag at this
    // point, although the player has already agreed.
    if (StarUpRules::CheckUpStar(target, materials) == StarUpRules::Check::PutFirst ||
        StarUpRules::CheckUpStar(target, materials) == StarUpRules::Check::PutFull) {
        MenuAniMask(false);
        objEffect.SetActive(false);
        return;
    }
    // Takes worn materials out of their equip grooves while their entities can still be reached.
    // It has to come before StarUpRules::ActUpStar, which removes them from the registry.
    for (auto* material : materials) {
        if (auto* worn = material->heirloomEquipGroove_equip_new.get()) worn->SetData(nullptr);
        material->saveData.tag_equip = false;
    }
    StarUpRules::ActUpStar(*target, materials);
    Play(SoundType::HeirloomUpSuccess);
    target->tag_inStarGroove = false;
    heirloomUpStarHint.Init(*target);
    UpdateAllCollection();
    ClearChoose();
    // An eaten heirloom may have been worn, so the equip tab's lists and grooves are redrawn too,
    // if that tab exists.
    if (auto menu = core::MainCtrl::instance; menu && menu->heirloomEquip) {
        menu->heirloomEquip->UpdateAllCollection();
        menu->heirloomEquip->UpdateGrooveData();
    }
    objCostEquipedItemAskTab.SetActive(false);
    objEffect.SetActive(false);
    MenuAniMask(false);
}

// Empties the grooves without changing any saved data. Each heirloom is untagged and redrawn
// before its groove lets go of it, because the groove's reference is the way to reach it. A
// curStarLv of -1 stands for no star chosen.
void HeirloomUpStar::ClearChoose() {
    for (auto& groove : listHeirloomEquipGrooves_New) {
        if (auto* entity = groove->heirloomEntity.get()) {
            entity->tag_inStarGroove = false;
            entity->UpdateUI();
        }
        groove->tag_unlock = true;
        groove->heirloomEntity.reset();
        groove->UpdateUI();
    }
    curStarLv = -1;
}

// The grooves are emptied before CheckTip, which picks its text by whether they are empty, so the
// tab opens with the tip for empty grooves.
void HeirloomUpStar::OnShown() {
    tabCtrl_Normal.ShowFirstTab();
    ClearChoose();
    ShowAllSameStarItem(-1);
    CheckTip();
}

}  // namespace progression
