/*
 * Runs the naming dialog: it offers a random name, checks the one confirmed, stores it in the save
 * and redraws the menu. SetRollName opens the dialog for a first naming or a rename according to
 * tag_rewrite, so that flag has to be set before the call. Typing only changes the hint under the
 * field; the name is judged in ActWriteName, and the save is written only after its three checks
 * pass.
 */
#include "services/naming/write_name.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/summary/self_summary.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/save/local_self_json_data.h"
#include "services/common/context.h"
#include "services/naming/name_glyphs.h"
#include "services/naming/sensitive_word.h"

namespace services {

namespace {

/// Below this draw of a hundred the given name is a woman's.
constexpr int kFemaleShare = 50;

// Either comma may separate the names, so both are made one before the cut. The pieces are added
// to what the list already holds.
void AppendNames(std::vector<std::string>& list, std::string_view key) {
    const std::string text = engine::ReplaceAll(Tx(key), ",", "，");
    for (auto& piece : engine::Split(text, "，")) list.push_back(std::move(piece));
}

// The list must not be empty; GetRollName checks both lists before it picks.
const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(engine::Runtime::Current().Rng().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

WriteName::WriteName(engine::Node* parent) : engine::Panel(parent, "WriteName", false) {
    SetModal(true);
    Set("title", Tx("tx_ui_writeNameTitle"));
    txWriteNameTip.SetText(Tx("tx_ui_writeNameTip"));
    txRewriteNameTip.SetText(Tx("tx_ui_rewriteNameTip"));
    inF.SetContent(engine::InputField::Content::Name);
    inF.SetCharacterLimit(kCharacterLimit);
    SetCaption(btnRoll, "tx_ui_rollName");
    SetCaption(btnOk, "tx_ui_confirmName");
    inF.onValueChanged.Add([this](const std::string&) { OnNameTyped(); });
    btnRoll.onClick.Add([this] { OnClickRoll(); });
    btnOk.onClick.Add([this] { ActWriteName(); });
    objBtnClose.onClick.Add([this] { OnClickClose(); });
}

void WriteName::SelNameList() {
    // AppendNames only adds, so without clearing, a second build would double every name.
    listName1.clear();
    listName2.clear();
    listName3.clear();
    AppendNames(listName1, "lastName");
    AppendNames(listName2, "firstName_male");
    AppendNames(listName3, "firstName_female");
}

std::string WriteName::GetRollName() {
    // A draw of 0 to 49 takes the female list, 50 to 99 the male one. In rename mode the draw is
    // still made, then overruled.
    bool female = engine::Runtime::Current().Rng().Range(0, 100) < kFemaleShare;
    // A rename knows the hero's sex (the partners are of the other one), so the name offered fits it.
    if (tag_rewrite) female = Save().fereSex == Sex::Male;
    const auto& given = female ? listName3 : listName2;
    // An empty list gives an empty name, which leaves the field blank for the player to fill.
    if (listName1.empty() || given.empty()) return {};
    // Drawn in a statement of its own: the operands of + have no fixed order of evaluation, and
    // the surname should use the earlier random number.
    const std::string surname = Pick(listName1);
    return surname + Pick(given);
}

void WriteName::SetRollName() {
    // The menu builds the lists in its first init step; a dialog opened before that builds them itself.
    if (listName1.empty()) SelNameList();
    // The same dialog serves both modes, so each part is set on every opening, whether to show or
    // to hide.
    txFormerName.SetActive(tag_rewrite);
    objBtnClose.SetActive(tag_rewrite);
    objRewriteNameTip.SetActive(tag_rewrite);
    objWriteNameTip.SetActive(!tag_rewrite);
    if (tag_rewrite) txFormerName.SetText(TxF("tx_ui_formerName", {Save().name}));
    inF.SetPlaceholder("");
    inF.SetText(GetRollName());
    // Hidden after the field is filled, so that a hint from earlier typing does not greet the
    // player.
    txNameHint.SetActive(false);
    SetActive(true);
}

void WriteName::OnClickRoll() {
    Play(SoundType::Click);
    inF.SetText(GetRollName());
}

void WriteName::ActWriteName() {
    Play(SoundType::Click);
    // The trimmed text is what gets checked and stored, so a name of spaces alone counts as empty.
    const std::string name(engine::TrimView(inF.Text()));
    if (name.empty()) {
        // The refusal is told in the placeholder, which shows only while the field is empty; hence
        // the text is cleared.
        inF.SetText("");
        inF.SetPlaceholder(Tx("tx_code_nameNone"));
        return;
    }
    // Checked again here because the hint shown while typing does not keep the player from
    // confirming.
    if (!DrawableName(name)) {
        inF.SetText("");
        inF.SetPlaceholder(Tx("tx_code_nameUndrawable"));
        return;
    }
    if (!CheckSensitiveWord(name)) {
        inF.SetText("");
        inF.SetPlaceholder(Tx("tx_code_canWriteSensitiveName"));
        return;
    }
    auto& save = Save();
    save.name = name;
    // Only a first naming marks the first play, stamps the talent version and asks for the opening
    // hints; a rename changes the name alone.
    if (!tag_rewrite) {
        save.tag_FirstTimeIn = true;
        save.talentVersion = core::GameDataController::Instance().talentVersion;
        if (auto* hints = MenuHints()) {
            // Both flags are set before NextMenuHint below, so they are in place when the next
            // hint is chosen.
            hints->tag_showFereSexChange = true;
            hints->tag_showStartGuid = true;
        }
    }
    SaveRecord();
    SetActive(false);
    NextMenuHint();
    if (auto* menu = Menu()) {
        menu->UpdateUI();  // the menu's own name figure, not only the profile's
        if (menu->selfSummary) menu->selfSummary->UpdateUI();
    }
}

void WriteName::OnNameTyped() {
    const std::string text = inF.Text();
    // An undrawable character is reported ahead of a clipped text when both apply; with neither,
    // the hint is hidden.
    if (const auto bad = FirstUndrawable(text)) {
        txNameHint.SetText(TxF("tx_code_nameHasUndrawable", {*bad}));
    } else if (inF.Flag("clipped")) {
        txNameHint.SetText(TxF("tx_code_nameClipped", {std::to_string(kCharacterLimit)}));
    } else {
        txNameHint.SetActive(false);
        return;
    }
    txNameHint.SetActive(true);
}

// Leaves the save as it was. SetRollName shows the button for this only in rename mode.
void WriteName::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace services
