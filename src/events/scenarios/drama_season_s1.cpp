/*
 * Runs the refining scenario: it sets up a hero of 80 with a limit of 85, draws three tasks and
 * sells attempts to raise that limit. The task rows copied before the life is built are the shared
 * state; the drawn lists and the panel rows point into that copy. ActSkill raises the count of a
 * drawn task, GetFinishCount reads the result through the panel rows, and Refine turns it into a
 * chance and a gain. A successful attempt draws new tasks, while a failed one keeps them with
 * their progress.
 */
#include "events/scenarios/drama_season_s1.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_season_data.h"

namespace events {

namespace {

constexpr double kStartCash = 500'000'000;
constexpr int kStartAge = 80;
constexpr int kRetireAge = 85;
constexpr int kStartMood = 50;
constexpr int kHouse = 1010;
constexpr int kSpouses = 3;

}  // namespace

// The price doubles with each attempt: 10, 20, 40, 80 and 160 million for the first five, 310
// million together. Of the 500 million start cash 190 million would then be left, too little for
// the sixth at 320 million.
double RefineRules::Cost(double roundCount) const { return costBase * std::pow(2.0, roundCount); }

// With three rows, zero to two finished tasks give 2 years and three give 2 + 1 = 3.
int RefineRules::Gain(int finished, int rows) const { return upAge_normal + (finished >= rows ? upAge_high : 0); }

// No or one finished task leaves the chance at 60; from the second on it is 100, which the roll in
// Refine can't miss.
float RefineRules::Chance(int finished) const { return finished < rerollTaskCriteria ? bingoRate_normal : 100.0f; }

DramaItem_S1::DramaItem_S1(engine::Node* parent) : engine::Panel(parent, "") {}

void DramaItem_S1::UpdateUI() {
    // A row has no task until PutDataIntoItem links one, so an early redraw leaves it as it is.
    if (!data) return;
    const bool done = data->CheckFinished();
    txName.SetColor(done ? cl_1_0 : cl_0_0);
    txContent.SetColor(done ? cl_1_1 : cl_0_1);
    txName.SetText(Tx(data->taskName));
    txContent.SetText(Tx(data->taskDes));
    Set("finished", done);
}

DramaSeason_S1::DramaSeason_S1(engine::Node* parent) : DramaSeasonBase(parent, "dramaSeason_S1", Drama_Season::S1) {
    objPanel.SetLayer(engine::layer::kPopup);
    objPanel.SetModal(true);
    Title(objPanel, "tx_ui_dramaRefineTitle");
    Caption(btnRefine, "tx_ui_dramaRefine");
    Caption(btnTip, "tx_ui_dramaTip");
    Caption(btnRanklist, "tx_ui_dramaRanklist");
    btnRefine.onClick.Set([this] { Refine(); });
    btnTip.onClick.Set([this] { ShowTip(); });
    btnRanklist.onClick.Set([this] { ShowNoRewardRanklist(); });
    btnClose.onClick.Set([this] { ClosePanel(); });
    txBoundary.SetText(Tx("tx_ui_dramaBoundary_S1"));
}

// Copies the rows by value, so that counting and resetting during a life change this map and not
// the table.
void DramaSeason_S1::CopyTaskRows() {
    dicAllOriData.clear();
    for (const auto& row : DramaSeasonData_S1DBModel::Instance().GetList()) dicAllOriData[row.taskType] = row;
}

void DramaSeason_S1::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    auto& hero = Hero();
    // The cash is set before the house is bought because the purchase is paid from it; it is set
    // again further down.
    hero.money = kStartCash;
    AfterGameInit_House();
    MarryThreeSpouses();
    objTopValue.SetActive(true);
    Run().year = kStartAge;
    hero.year_Max = kRetireAge;
    core::GameCtrl* hub = Hub();
    if (hub) hub->UpdateUI_Age();
    // The house was paid from the start cash; the life starts with all of it again.
    hero.money = kStartCash;
    hero.mood = kStartMood;
    if (hub) {
        // These calls come after the second cash assignment, so they work on the full start cash
        // and not on what the house left over.
        hub->UpdateUI_AssetLv();
        hub->CheckBBC();
    }
    Init();
    SetIntroduction(false);
}

void DramaSeason_S1::AfterGameInit_House() {
    neighbours::AllowBanquetLevelUpAtOnce(false);
    neighbours::BuyHouse(kHouse);
    // The hint is cleared after the purchase, so one raised by the purchase itself goes too.
    if (auto* hints = Hints()) hints->ClearBanquetHint();
}

void DramaSeason_S1::MarryThreeSpouses() {
    neighbours::MarryFromRollPool(kSpouses);
    if (auto* hints = Hints()) hints->ClearotherInformEventList();
}

// The order matters: CreateItems makes one row per drawn task, and PutDataIntoItem needs both
// lists filled. RerollData leaves out CreateItems and reuses the rows.
void DramaSeason_S1::Init() {
    RollData();
    CreateItems();
    PutDataIntoItem();
    UpdateUI();
}

void DramaSeason_S1::RollData() {
    // Clears the progress of the outgoing tasks, so a task drawn again later starts afresh.
    for (auto* task : listSelectData) task->ResetData();
    dicSelectData.clear();
    listSelectData.clear();
    auto& rng = engine::Runtime::Current().Rng();
    // The upper bound of the integer Range is exclusive, so a group of four gives an index from 0
    // to 3. The three groups share no task type, hence one draw can't hold the same task twice.
    const int i1 = rng.Range(0, static_cast<int>(arrTask1.size()));
    const int i2 = rng.Range(0, static_cast<int>(arrTask2.size()));
    const int i3 = rng.Range(0, static_cast<int>(arrTask3.size()));
    for (const DramaSeason_S1_Task type : {arrTask1[i1], arrTask2[i2], arrTask3[i3]}) {
        auto found = dicAllOriData.find(type);
        // A type without a row in the table is passed over, which makes the draw shorter than
        // three.
        if (found == dicAllOriData.end()) continue;
        found->second.ResetData();
        // Both containers point at the row inside dicAllOriData, so a count raised through either
        // is seen by the other and by the panel row.
        dicSelectData[type] = &found->second;
        listSelectData.push_back(&found->second);
    }
}

void DramaSeason_S1::CreateItems() {
    tfContent.Clear();
    // The pointers in listItem refer to rows of tfContent, so the two are emptied together.
    listItem.clear();
    for (std::size_t i = 0; i < listSelectData.size(); ++i) listItem.push_back(&tfContent.Add());
}

void DramaSeason_S1::PutDataIntoItem() {
    for (std::size_t i = 0; i < listItem.size() && i < listSelectData.size(); ++i) {
        listItem[i]->data = listSelectData[i];
        // The link runs both ways: the row reads its task through data, and ActSkill finds the row
        // to redraw through item.
        listSelectData[i]->item = listItem[i];
        listItem[i]->UpdateUI();
    }
}

void DramaSeason_S1::RerollData() {
    RollData();
    PutDataIntoItem();
    UpdateUI();
}

int DramaSeason_S1::GetFinishCount() const {
    int finished = 0;
    for (const auto* item : listItem)
        if (item->data && item->data->CheckFinished()) ++finished;
    return finished;
}

void DramaSeason_S1::ActSkill(DramaSeason_S1_Task task) {
    // Deeds are reported whether or not their task was drawn; one that wasn't finds no entry and
    // counts nothing.
    const auto found = dicSelectData.find(task);
    if (found != dicSelectData.end()) {
        found->second->UpCount();
        if (found->second->item) found->second->item->UpdateUI();
    }
    UpdateUI();
}

// An attempt is paid before the roll and the price is not returned on failure. With two of three
// tasks finished success is certain and gives 2 years; with all three it gives 3.
void DramaSeason_S1::Refine() {
    auto& hero = Hero();
    const double cost = GetCost();
    // Cash equal to the price is enough, since only a higher price is refused. A refused attempt
    // leaves roundCount unchanged, so the price stays the same.
    if (cost > hero.money) {
        ShowCashNotEnough();
        ShowHintText();
        return;
    }
    // Both counts are read before the roll because RerollData swaps in fresh tasks; the gain, the
    // chance and the success text all refer to the old ones.
    const int finished = GetFinishCount();
    const int rows = static_cast<int>(listItem.size());
    hero.money = hero.money - cost;
    const int gain = rules.Gain(finished, rows);
    const float chance = rules.Chance(finished);
    // The roll is a whole number from 0 to 99. A chance of 60 wins on 0 to 59, exactly 60 cases in
    // 100, and a chance of 100 beats even 99.
    if (chance > static_cast<float>(engine::Runtime::Current().Rng().Range(0, 100))) {
        hero.year_Max = hero.year_Max + gain;
        if (auto* hub = Hub()) hub->UpdateUI_Age();
        std::string text = TxF("tx_code_refineSucceed", {std::to_string(gain)});
        if (finished >= rules.rerollTaskCriteria)
            text += "\n" + Tx("tx_code_dramaReward_S1_1") + Tx("tx_code_dramaTaskFinish_s1");
        if (finished >= rows) text += "\n" + Tx("tx_code_dramaReward_S1_2") + Tx("tx_code_dramaTaskFinish_s1");
        Inform(text, SoundType::Achievement);
        ShowHintText();
        RerollData();
    } else {
        Inform(Tx("tx_code_refineRegret"), SoundType::ClickFail);
        ShowHintText();
    }
    // Failed attempts raise the price too. The count goes up after the cost was taken, and the
    // redraw that follows replaces the price RerollData drew with the old count.
    roundCount += 1;
    UpdateUI();
}

std::string DramaSeason_S1::ProgressWord(int finished, int target) {
    // The word carries a colour tag, so the label showing it needs rich text switched on, as
    // UpdateUI does.
    return " <color=#c75123FF>(" + std::to_string(finished) + "/" + std::to_string(target) + ")</color>";
}

void DramaSeason_S1::UpdateUI() {
    const int finished = GetFinishCount();
    const int rows = static_cast<int>(listItem.size());
    // The general text and the two progress lines exclude each other: with nothing finished the
    // first shows, otherwise the other two.
    txBoundary.SetActive(finished == 0);
    txBoundary1.SetActive(finished != 0);
    txBoundary2.SetActive(finished != 0);
    if (finished != 0) {
        txBoundary1.SetRich(true);
        txBoundary2.SetRich(true);
        txBoundary1.SetText(Tx("tx_code_dramaReward_S1_1") + ProgressWord(finished, rules.rerollTaskCriteria));
        txBoundary2.SetText(Tx("tx_code_dramaReward_S1_2") + ProgressWord(finished, rows));
        // With two of three finished, the first line reads 2/2 in cl_2 and the second 2/3 in cl_1.
        txBoundary1.SetColor(finished < rules.rerollTaskCriteria ? cl_1 : cl_2);
        txBoundary2.SetColor(finished < rows ? cl_1 : cl_2);
    }
    txCost.SetText(Tx("tx_code_refineCost") + Money(GetCost()));
    txTopValue.SetText(TxF("tx_code_dramaTopValue_S1", {std::to_string(finished)}));
}

void DramaSeason_S1::NextYear() {
    const auto& run = Run();
    // The year hook does nothing unless a scenario is being played and it is S1.
    if (!run.tag_actDrama || run.drama_season != Drama_Season::S1) return;
    const char* key = nullptr;
    switch (run.year) {
        case 90: key = "tx_code_drama_s1_ageDes_90"; break;
        case 100: key = "tx_code_drama_s1_ageDes_100"; break;
        case 110: key = "tx_code_drama_s1_ageDes_110"; break;
        case 120: key = "tx_code_drama_s1_ageDes_120"; break;
        default: return;
    }
    Inform(Tx(key), SoundType::PopTab, core::HintType_GameOther::Default_Left);
}

void DramaSeason_S1::ShowPanel() {
    Play(SoundType::Click);
    UpdateUI();
    objPanel.SetActive(true);
}

void DramaSeason_S1::ClosePanel() {
    Play(SoundType::Close);
    objPanel.SetActive(false);
}

void DramaSeason_S1::Test_FinishTaskPlusOne() {
    // Tasks that already have a count are passed over, so repeated calls work through the drawn
    // tasks in order.
    for (auto* task : listSelectData) {
        if (task->count != 0) continue;
        task->count = 1;
        if (task->item) task->item->UpdateUI();
        UpdateUI();
        return;
    }
}

}  // namespace events
