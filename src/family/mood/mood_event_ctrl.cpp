/*
 * Turns the mood check into at most one special event. Init binds each table row to its effect,
 * and CheckEventHappen finds the row for the current mood, rolls its chance and runs the bound
 * event. The event itself only raises a popup; the hero's money, mood and state change in the two
 * Do methods handed to that popup as callbacks.
 */
#include "family/mood/mood_event_ctrl.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/life.h"
#include "family/links/links.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/tables/row_reader.h"

namespace family {

MoodTriggerData MoodTriggerDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    MoodTriggerData row;
    row.ID = col.Int("ID");
    row.triggerSection = col.Int("triggerSection");
    row.triggerRate = col.Float("triggerRate");
    row.specialEventID = col.Int("specialEventID");
    return row;
}

// An id other than the two known ones gives an empty function, which CheckEventHappen tests for
// before calling.
std::function<void()> MoodEventSkill::GetSkill(const MoodTriggerData& row) {
    if (row.specialEventID == kLowMood) return &MoodEventSkill::StopAction3Years1001;
    if (row.specialEventID == kHighMood) return &MoodEventSkill::LoseMoney2001;
    return {};
}

void MoodEventSkill::LoseMoney2001() {
    const double x = kHighMoodShare * life::Hero().money;
    // With negative cash no popup is raised, but the link call below still runs.
    if (x >= 0)
        if (auto* hints = life::Hints())
            hints->ShowModEventHint(
                engine::Format(life::Text("tx_code_moodSpecial2001"), {NumConverFunTool::UnitConverMOB(x)}),
                &MoodEventSkill::DoLoseMoney2001, core::HintParam{kHighMood}, SoundType::HighMood);
    links::S1ActSkill(1009);
}

void MoodEventSkill::DoLoseMoney2001() {
    auto& hero = life::Hero();
    // The share is taken from the cash held at confirmation, not from the amount printed in the
    // popup. Cash of 1000 loses 200 and leaves 800.
    const double x = kHighMoodShare * hero.money;
    if (x < 0) return;
    hero.money = hero.money - x;
    hero.SetMoodToTarget(kMoodAfterLoss);
    life::Run().tag_triggerMoodUp = true;
}

void MoodEventSkill::StopAction3Years1001() {
    if (auto* hints = life::Hints())
        hints->ShowModEventHint(life::Text("tx_code_moodSpecial1001"), &MoodEventSkill::DoStopAction3Years1001,
                                core::HintParam{kLowMood}, SoundType::LowMood);
    links::S1ActSkill(1010);
}

void MoodEventSkill::DoStopAction3Years1001() {
    auto& hero = life::Hero();
    hero.moodState = core::MoodState::Boom;
    hero.moodRecoverTime = hero.moodRecoverTimeDefault;
    hero.moodWave_count = std::clamp(hero.moodWave_count + 1, 0, kMaxBreakdowns);
    life::Run().tag_triggerMoodDown = true;
}

MoodEventCtrl::MoodEventCtrl(engine::Node* parent) : engine::Node(parent, "MoodEventCtrl") {}

void MoodEventCtrl::Init() {
    // Clearing first keeps a second Init from doubling the bands. Each band points into the
    // table's own rows, so these must stay in place while the bands are used.
    bands.clear();
    for (const auto& row : MoodTriggerDataDBModel::Instance().GetList())
        bands.push_back({&row, MoodEventSkill::GetSkill(row)});
}

void MoodEventCtrl::CheckEventHappen() {
    auto& hero = life::Hero();
    if (hero.moodState == core::MoodState::Boom) return;
    const int mood = hero.mood;
    const Band* band = nullptr;
    // The first bound that reaches the mood wins, so the table must list the bounds in rising
    // order. With bounds 10 and 90, mood 10 takes the first band and 11 the second; a mood above
    // the last bound finds none.
    for (const auto& candidate : bands)
        if (candidate.row->triggerSection >= mood) {
            band = &candidate;
            break;
        }
    // A rate of 0 stops here, before the hero's adjustment is added, so no bonus can bring such a
    // band to life.
    if (!band || band->row->triggerRate == 0) return;
    const int r = life::Draw(0, 100);
    if (band->row->triggerRate + hero.adjMoodEventRate >= static_cast<float>(r) && band->skill) band->skill();
}

}  // namespace family
