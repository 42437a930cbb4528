/*
 * Fills the archive's heirloom page with four grids, one per quality, and opens a popup for a
 * tapped heirloom. Init creates the buttons from the table and the registry; OnShown then only
 * recolours them through IsUnlockHeirloom, which asks HeirloomCtrl about current ownership. Each
 * button keeps a pointer to the registry's row and its rank image, and passes both on to the
 * popup, so the rows must outlive the buttons.
 */
#include "progression/heirloom/archive_heirloom.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/view_support.h"

namespace progression {

Archive_HeirloomBtn::Archive_HeirloomBtn(engine::Node* parent, const HeirloomData& row, std::string rank)
    : engine::Panel(parent, ""), m_HeirloomData(&row), rankSprite(std::move(rank)) {
    // Uses the member, because the rank parameter has been moved from by now.
    Img_Rank.SetSprite(rankSprite);
    Img_Head.SetSprite(Util::ToLanguageImg(row.iconName));
    Text_Msg.SetText(row.GetName());
    btn.onClick.Add([this] { BtnOnclick(); });
    UpdateUI();
    isInit = true;
}

// Ownership is looked up on each call, so an heirloom the player no longer owns turns grey again.
void Archive_HeirloomBtn::UpdateUI() { SetGrey(Img_Head, !Archive_HeirloomCtrl::IsUnlockHeirloom(*m_HeirloomData)); }

void Archive_HeirloomBtn::BtnOnclick() {
    Play(SoundType::PopTab);
    if (auto hints = core::MainHintCtrl::instance)
        hints->ShowArchive_Heirloom_Hint(const_cast<HeirloomData&>(*m_HeirloomData), rankSprite);
}

Archive_HeirloomCtrl::Archive_HeirloomCtrl(engine::Node* parent)
    : engine::Panel(parent, "Archive_HeirloomCtrl", false) {
    Set("view", std::string("Archive_HeirloomCtrl"));
    // Drawn over the archive window, in the space it keeps below its lanterns.
    SetLayer(engine::layer::kPopup);
    txTitle.SetText(LangText("tx_ui_archiveHeirloomTitle"));
}

bool Archive_HeirloomCtrl::IsUnlockHeirloom(const HeirloomData& row) {
    return HeirloomCtrl::Instance().OwnsRow(row.ID);
}

void Archive_HeirloomCtrl::Init() {
    instance = this;
    // Emptied first, so running Init again does not double the buttons.
    for (auto* grid : {&SSR_Content, &SR_Content, &R_Content, &N_Content}) grid->Clear();
    for (const auto& row : HeirloomDataDBModel::Instance().GetList()) {
        // Skips row 0 and heirlooms that are not in use.
        if (row.ID == 0 || !row.tag_factUse) continue;
        // The registry's copy carries the parsed quality; the archive files rows by their quality name.
        const auto* used = HeirloomCtrl::Instance().GetRow(row.ID);
        if (!used) continue;
        // A quality name other than N, R or SR ends up in the SSR grid. The rank image below
        // follows the same chain, so grid and image agree.
        auto& grid = row.qualityName == "N"    ? N_Content
                     : row.qualityName == "R"  ? R_Content
                     : row.qualityName == "SR" ? SR_Content
                                               : SSR_Content;
        const auto rank = row.qualityName == "N"    ? QualitySprite(HeirloomQuality::N)
                          : row.qualityName == "R"  ? QualitySprite(HeirloomQuality::R)
                          : row.qualityName == "SR" ? QualitySprite(HeirloomQuality::SR)
                                                    : QualitySprite(HeirloomQuality::SSR);
        grid.Add(*used, rank);
    }
    // Gives each grid its number of lines at three heirlooms per line, rounded up: 3 make one
    // line, 4 make two. An empty grid counts as one line; raising the size to 1 first also keeps
    // the unsigned subtraction from wrapping round.
    for (auto* grid : {&SSR_Content, &SR_Content, &R_Content, &N_Content})
        grid->Set("lines", static_cast<double>((std::max<std::size_t>(grid->Size(), 1) - 1) / 3 + 1));
}

void Archive_HeirloomCtrl::OnShown() {
    for (auto* grid : {&SSR_Content, &SR_Content, &R_Content, &N_Content})
        for (auto& button : *grid) button->UpdateUI();
}

Archive_Heirloom_Hint::Archive_Heirloom_Hint(engine::Node* parent)
    : engine::Panel(parent, "Archive_Heirloom_Hint", false) {
    MakePopup(*this, "Archive_Heirloom_Hint");
    // It opens over the archive page that asks for it.
    SetLayer(engine::layer::kPopupOver);
    btnClose.onClick.Add([this] { Btn_CloseMsg(); });
}

// Sets each field anew, as one popup serves all heirlooms. The rank image comes from the tapped
// button and is not worked out again from the row.
void Archive_Heirloom_Hint::ShowMsg(const HeirloomData& row, const std::string& SpriteRank) {
    SetActive(true);
    Text_Name.SetText(row.GetName());
    Img_Head.SetSprite(Util::ToLanguageImg(row.iconName));
    Img_Rank.SetSprite(SpriteRank);
    Text_skillDescribe.SetText(ArchiveSkillWord(row));
}

void Archive_Heirloom_Hint::Btn_CloseMsg() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace progression
