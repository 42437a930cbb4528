/*
 * Draws the menu's achievement list and the popup that announces one achievement. AchievementShow
 * builds an item per table row on its first showing and later only refreshes them; an item keeps a
 * pointer to its row but looks its save up afresh in UpdateUI. AchievementHint works from the id:
 * its texts use language keys that end in the number, and closing it hands control back to
 * GameHintCtrl.
 */
#include "progression/achievement/achievement_show.h"

#include "core/messages/game_hint_ctrl.h"
#include "engine/text.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "progression/achievement/achievement_data.h"
#include "progression/view_support.h"

namespace progression {

AchievementShowItem::AchievementShowItem(engine::Node* parent, const AchievementData& row, bool inLife)
    : engine::Panel(parent, ""), markID(row.markID), achievementData(&row) {
    icon.SetSprite(Util::ToLanguageImg(row.iconPath));
    txName.SetText(LangText(row.name));
    // Only rows that are not single-round show their target number.
    txCount.SetActive(!row.tag_singleRound);
    if (!row.tag_singleRound) txCount.SetText(NumConverFunTool::UnitConverMOB(row.value));
    // inLife is captured by value, so an item keeps the tap behaviour it was built with.
    btn.onClick.Add([this, inLife] { inLife ? ShowLogic_Game() : ShowLogic(); });
    UpdateUI();
}

void AchievementShowItem::UpdateUI() {
    const auto* save = FindAchievementSave(markID);
    // A mark id without a save entry counts as not reached and is drawn grey.
    SetGrey(icon, !(save && save->tag_get));
}

void AchievementShowItem::ShowLogic() {
    Play(SoundType::Click);
    // Rows with tag_showLogic off keep their condition secret behind the unknown text. Full-width
    // commas become ASCII ones here, but not in ShowLogic_Game.
    const std::string text = achievementData->tag_showLogic
                                 ? engine::ReplaceAll(LangText(achievementData->logic), "，", ",")
                                 : LangText("tx_code_Unknown");
    MenuMessage(text, SoundType::PopTab);
}

void AchievementShowItem::ShowLogic_Game() {
    Play(SoundType::Click);
    auto hints = core::GameHintCtrl::instance;
    // Without a hint controller the tap ends with its click sound.
    if (!hints) return;
    const std::string condition =
        achievementData->tag_showLogic ? LangText(achievementData->logic) : LangText("tx_code_Unknown");
    hints->ShowOtherInformEventHint("<color=#EE6D3AFF>" + LangText(achievementData->name) + "</color>\n" + condition,
                                    SoundType::PopTab, true, core::HintType_GameOther::Common);
    hints->ShowHintText();
}

AchievementShow::AchievementShow(engine::Node* parent) : engine::Panel(parent, "AchievementShow", false) {
    MakePopup(*this, "AchievementShow");
    txTitle.SetText(LangText("tx_ui_achievementTitle"));
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void AchievementShow::Show() {
    if (!tag_init) {
        tfContent.Clear();
        dicItem.clear();
        for (const auto& row : AchievementDataDBModel::Instance().GetList())
            dicItem[row.markID] = &tfContent.Add(row, false);
        tag_init = true;
    }
    // Runs on each showing, as achievements may have been reached since the rows were built.
    for (auto& [markID, item] : dicItem) item->UpdateUI();
    SetActive(true);
}

AchievementHint::AchievementHint(engine::Node* parent) : engine::Panel(parent, "AchievementHint", false) {
    MakePopup(*this, "AchievementHint");
    btnClose.Set("text", LangText("tx_ui_achievementHintOk"));
    btnClose.onClick.Add([this] { Close(); });
}

void AchievementHint::ShowMsg(std::int32_t ID) {
    const auto* row = AchievementDataDBModel::Instance().GetOriData(ID);
    // An id without a row leaves the icon as it was, while the texts are still looked up: 1001
    // uses tx_code_achievementName1001.
    if (row) Img_Icon.SetSprite(Util::ToLanguageImg(row->iconPath));
    const std::string id = std::to_string(ID);
    Text_desc.SetText(
        engine::Format(LangText("tx_code_OnHookCheckPointAchievement"), {LangText("tx_code_achievementName" + id)}) +
        "\n" + LangText("tx_code_achievementLogic" + id));
    Play(SoundType::Achievement);
    SetActive(true);
}

void AchievementHint::Close() {
    Play(SoundType::Click);
    // Hidden before the chain goes on, so IsShowing no longer reports this popup when ShowHintText
    // runs.
    SetActive(false);
    if (auto hints = core::GameHintCtrl::instance) hints->ShowHintText();
}

}  // namespace progression
