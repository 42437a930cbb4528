/*
 * Builds the talent screen from the controller's trees and keeps its texts in step with the saved
 * state. Creating the rows ties every talent to its widget, and that link is later used by the
 * dialog and the level-up animation to find what to redraw. A tap hands the widget's talent to the
 * upgrade dialog; the screen itself never changes a level. The red point is lit by its own check
 * and put out when the screen is shown.
 */
#include "progression/talent/talent_show.h"

#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/talent/talent_ctrl.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "progression/view_support.h"

namespace progression {
namespace {

/// The red point lights only while the summed level is this or less.
constexpr int kRedPointUpToLevel = 4;
// The line is shown and hidden by its alpha, because its active state already says something else:
// whether a next talent exists at all.
constexpr const char* kLineShown = "#FFFFFFFF";
constexpr const char* kLineHidden = "#00000000";

}  // namespace

TalentItem::TalentItem(engine::Node* parent, TalentData& talent, bool last)
    : engine::Panel(parent, ""), talentData(&talent) {
    imgTail.SetActive(!last);
    imgTail.SetColor(kLineHidden);
    btn.onClick.Add([this] { ShowUpdateTab(); });
    UpdateUI();
}

void TalentItem::UpdateUI() {
    icon.SetSprite(Util::ToLanguageImg(talentData->iconPath));
    txLevel.SetText(std::to_string(talentData->curLevel) + "/" + std::to_string(talentData->maxLv));
    txName.SetText(LangText(talentData->name));
    const bool unbought = talentData->curLevel == 0;
    for (auto* image : {&bg, &bgLv, &bgName}) SetGrey(*image, unbought);
    UpdateConnectLineUI();
}

// The line into a talent belongs to the widget before it, so a talent colours its predecessor's
// tail. Buying level 1 of the second talent lights the first one's line. The first talent of a
// chain has no predecessor and returns early.
void TalentItem::UpdateConnectLineUI() {
    auto* former = talentData->formerLeaf;
    if (!former || !former->talentItem) return;
    former->talentItem->imgTail.SetColor(talentData->curLevel > 0 ? kLineShown : kLineHidden);
}

void TalentItem::ShowUpdateTab() {
    Play(SoundType::Click);
    if (auto menu = core::MainCtrl::instance; menu && menu->talentUpGradeTab) menu->talentUpGradeTab->Init(*talentData);
}

TalentItemBox::TalentItemBox(engine::Node* parent, int treeID) : engine::Panel(parent, "") {
    txTree.SetText(LangText("tx_talent_tree_" + std::to_string(treeID)));
}

TalentShow::TalentShow(core::MainCtrl& menu)
    : engine::Panel(&menu.objClan, "TalentShow"),
      objRedPoint(&menu.btnClan, "objRedPoint_talent", false),
      m_menu(menu) {
    Set("view", std::string("TalentShow"));
    // The mask is modal, not the screen, so taps are blocked only while the level-up animation has
    // it switched on.
    objAniMask.SetModal(true);
    objAniMask.SetLayer(engine::layer::kPopup);
    txTitle.SetText(LangText("tx_ui_talentTitle"));
    menu.btnCloseClan.onClick.Add([this] { CheckSignIn7Guid(); }, this, "signInGuide");
}

int TalentShow::GetTalentAllLv() { return TalentCtrl::Instance().SummedLevel(); }

void TalentShow::Init() {
    CreateItem();
    UpdateUI();
}

void TalentShow::CreateItem() {
    tfContent.Clear();
    // Dropped together with the old rows, since it refers to a button inside them; it stays empty
    // if tree 1 has no talents.
    btnForGuid.reset();
    for (auto& [treeID, chain] : TalentCtrl::Instance().dicTree) {
        auto& box = tfContent.Add(treeID);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            auto& item = box.items.Add(*chain[i], i + 1 == chain.size());
            chain[i]->talentItem = &item;
        }
        // By now the whole chain refers to its new widgets, so this pass can colour each line on
        // the widget before it.
        for (auto* talent : chain) talent->talentItem->UpdateUI();
        if (treeID == 1 && box.items.Size() > 0) btnForGuid = &box.items[0].btn;
    }
}

void TalentShow::UpdateUI() {
    const std::string level = std::to_string(GetTalentAllLv());
    txTalentLv.SetText(level);
    txTalentLv2.SetText(level);
    txPoints.SetText(NumberTextOfPoints());
}

std::string TalentShow::NumberTextOfPoints() {
    // The cast cuts off any fraction, so 12.9 points would read as 12.
    return LangText("tx_ui_talentPoints") + " " +
           std::to_string(static_cast<long long>(PlayerPrfsTools::PlayData().talentPoint));
}

void TalentShow::CheckRedPoint() {
    const auto& save = PlayerPrfsTools::PlayData();
    if (save.tag_FirstTimeIn || core::Global::Instance().tag_talentGuid) return;
    if (TalentRedPointDue(TalentCtrl::Instance(), save.talentPoint, kRedPointUpToLevel)) objRedPoint.SetActive(true);
}

void TalentShow::OnShown() {
    objRedPoint.SetActive(false);
    UpdateUI();
}

void TalentShow::CheckSignIn7Guid() {
    auto& global = core::Global::Instance();
    if (!global.tag_signIn7Guid) return;
    // Cleared before the calendar opens, so the guide runs once per raised flag and later closings
    // do nothing here.
    global.tag_signIn7Guid = false;
    m_menu.OpenSignIn();
    m_menu.HeirloomLotteryUpdate();
}

}  // namespace progression
