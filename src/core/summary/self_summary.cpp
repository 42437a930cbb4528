/*
 * Builds the career panel's text and icons from the save and the menu controller. The constructor
 * only wires captions and buttons; the figures are read in UpdateUI, so data changed while the
 * panel is open shows after the next call. The ranked and scenario blocks each have an open and a
 * not-yet-open object, and exactly one of each pair is active.
 */
#include "core/summary/self_summary.h"
#include "core/ui/caption.h"

#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "foundation/format/number_text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

constexpr int kScenarioBigLv = 2;

// The value, with a space put before it, fills the argument of the translated text, so the wording
// around the number stays with the language table.
std::string Line(const char* key, const std::string& value) {
    return engine::Format(Util::ToLanguageText(key), {" " + value}) + "\n";
}

std::string Grouped(double value) { return NumberText::Grouped(value, 0); }

}  // namespace

SelfSummary::SelfSummary(engine::Node* parent) : engine::Panel(parent, "SelfSummary", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    SetCaption(btnRename, "tx_ui_rename");
    SetCaption(btnClose, "tx_ui_close");
    btnRename.onClick.Add([this] { ShowRewriteName(); });
    btnClose.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        SetActive(false);
    });
}

void SelfSummary::UpdateUI() {
    const auto& save = PlayerPrfsTools::PlayData();
    txName.SetText(save.name + "\n");
    const std::string liang = Util::ToLanguageText("tx_code_liang");
    tx.SetText(Line("tx_code_totalNumber_summ", Grouped(save.allRound)) +
               Line("tx_code_MaxMoney_summ", Grouped(save.historicHighMoney) + liang) +
               Line("tx_code_AvgMoney_summ", Grouped(save.retireMoneyAvg) + liang) +
               Line("tx_code_MCount_summNew", std::to_string(save.millionaireTime)) +
               Line("tx_code_BCount_summNew", std::to_string(save.multimillionaireTime)) +
               Line("tx_code_ECount_summNew", std::to_string(save.oneHundredMillion)));
    // The menu controller may be absent. Both conditions below then come out false, which keeps
    // the later uses of menu behind a null check.
    auto menu = MainCtrl::instance;
    const bool ranked = menu && menu->TalentAllLv() >= GameDataController::Instance().qualifyUnlockLv;
    objQualify.SetActive(ranked);
    objTxQualifyNotOpen.SetActive(!ranked);
    if (ranked) {
        iconBigLv.SetSprite(menu->QualifyBigIcon());
        iconSmallLv.SetSprite(menu->QualifySmallIcon());
        txLv.SetText(menu->QualifyLevelName());
    }
    // The comparison is strict: a big level of 2 still shows the closed notice, and 3 opens the
    // records.
    const bool scenarios = menu && menu->QualifyBigLv() > kScenarioBigLv;
    objTxDramaOpen.SetActive(scenarios);
    objTxDramaNotOpen.SetActive(!scenarios);
    // The old record text may stay in place, because its parent objTxDramaOpen is already
    // inactive.
    if (!scenarios) return;
    const auto record = [&menu](int id, const std::string& value, const char* unit) {
        return menu->ScenarioName(id) + " " + value + Util::ToLanguageText(unit);
    };
    txDramaRecord.SetText(record(1001, NumberText::General(save.dramaBestRecord_s1), "tx_code_sui") + "\n" +
                          record(1002, NumberText::General(save.dramaBestRecord_s2), "tx_ui_qiYun") + "\n" +
                          record(1003, Grouped(save.dramaBestRecord_s3_1), "tx_code_liang") + "\n" +
                          record(1004, Grouped(save.dramaBestRecord_s4), "tx_code_liang"));
}

void SelfSummary::ShowRewriteName() {
    if (auto menu = MainCtrl::instance) menu->OpenRenamePanel();
}

}  // namespace core
