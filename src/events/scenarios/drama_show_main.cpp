/*
 * Builds a card for each row of the season table and keeps the chosen one in curBtn, from whose
 * row UpdateUI redraws the panel. Show first refreshes the weekday and the saved play count and
 * then selects today's card; SwitchTabBtn sets tag_showDetail, which both UpdateUI and EnterGame
 * obey. The play count lives in the save, while the date it belongs to sits in the preference
 * store, so CheckAllow has to bring the two together. Init must run before Show, because the cards
 * and the weekday map come from CreateTabBtn.
 */
#include "events/scenarios/drama_show_main.h"

#include <algorithm>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/stream/time_tool.h"

namespace events {

namespace {

engine::PreferenceStore* Store() { return engine::Runtime::Current().GetPorts().prefs.get(); }

// Season values count from 1, the per-season arrays from 0: value 4 gives index 3. A value of 0
// gives -1, so callers test the range before indexing.
int SeasonIndex(Drama_Season season) { return static_cast<int>(season) - 1; }

}  // namespace

// Weekday and date must both match. The weekday alone would miss a gap of exactly one week: a
// count saved on a Monday would still stand on the next Monday. On true the caller has to write
// the three fields back, since this works on a copy.
bool DramaPlayCount::ResetIfAnotherDay(Time_Day today, const std::string& todayDate) {
    if (dramaPlayDay == today && recordDate == todayDate) return false;
    dramaPlayCount = 0;
    dramaPlayDay = today;
    recordDate = todayDate;
    return true;
}

// Month and day carry no leading zero, and the text is only compared for equality. Another format
// would make a stored date look like another day and reset the count.
std::string ChinaDateText() {
    const auto day = std::chrono::floor<std::chrono::days>(TimeTool::ChinaNow());
    const std::chrono::year_month_day date{day};
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(static_cast<unsigned>(date.month())) +
           "-" + std::to_string(static_cast<unsigned>(date.day()));
}

// --- A tab ------------------------------------------------------------------------------------------------

DramaShow_TabBtn::DramaShow_TabBtn(engine::Node* parent, DramaShow_Main& picker, const DramaSeasonData& row)
    : engine::Button(parent, ""), m_picker(picker), data(&row) {
    onClick.Set([this] { Click(); });
}

void DramaShow_TabBtn::UpdateUI() {
    txName.SetText(Tx(data->dramaName));
    icon.SetSprite(Img(data->beginIcon));
    Set("selected", tag_show);
}

// Reached by a tap and also from the strip's onCentered, so a dragged card is chosen in the same
// way as a tapped one.
void DramaShow_TabBtn::Click() {
    Play(SoundType::Click);
    m_picker.SwitchTabBtn(*this);
}

// --- The picker ------------------------------------------------------------------------------------------------

DramaShow_Main::DramaShow_Main(engine::Node* parent) : engine::Panel(parent, "dramaShow_Main", false) {
    instance = this;
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_dramaPickerTitle");
    Caption(btnStart, "tx_ui_dramaStart");
    Caption(btnRanklist, "tx_ui_dramaRanklist");
    Caption(objHint, "tx_ui_dramaNotToday");
    // Node names run from 1 while the arrays run from 0: objStore1 is at index 0.
    for (int i = 0; i < kSeasons; ++i) {
        const std::string n = std::to_string(i + 1);
        listObjStore[static_cast<std::size_t>(i)] = std::make_unique<engine::Panel>(this, "objStore" + n, false);
        listObjBan[static_cast<std::size_t>(i)] = std::make_unique<engine::Panel>(this, "objBan" + n, false);
        listObjNotOpenHint[static_cast<std::size_t>(i)] =
            std::make_unique<engine::Panel>(&objHint, "objNotOpen" + n, false);
    }
    btnStart.onClick.Set([this] { EnterGame(); });
    btnAD.onClick.Set([this] { WatchAD(); });
    btnRanklist.onClick.Set([this] { ShowNoRewardRanklist(); });
    btnClose.onClick.Set([this] { Close(); });
}

void DramaShow_Main::Init() { CreateTabBtn(); }

// listBtns, dicTimeDays and curBtn hold plain pointers to the cards, so all three must be renewed
// whenever the card list is cleared.
void DramaShow_Main::CreateTabBtn() {
    tfContent_tabBtn.Clear();
    listBtns.clear();
    dicTimeDays.clear();
    for (const auto& [season, row] : DramaSeasonDataDBModel::Instance().dicSeasonDatas) {
        if (!row) continue;
        const int index = SeasonIndex(row->season);
        // A season outside the seven still gets a card, but no rule text.
        if (index >= 0 && index < kSeasons)
            listObjBan[static_cast<std::size_t>(index)]->Set("text", Tx(row->specialDesTx));
        DramaShow_TabBtn& tab = tfContent_tabBtn.Add(*this, *row);
        tab.Set("width", kCardWidth);
        tab.Set("height", kCardHeight);
        tab.UpdateUI();
        listBtns.push_back(&tab);
        // If two rows name the same weekday, the one visited last keeps it.
        for (const Time_Day day : row->listDays) dicTimeDays[day] = &tab;
    }
    AutoMediate::Layout layout;
    layout.kind = AutoMediate::Layout::Kind::Horizontal;
    layout.spacing = kCardSpacing;
    // The old strip is destroyed first; assigning over it would build the new one while the old
    // one still existed under the same parent.
    tabStrip.reset();
    tabStrip = std::make_unique<AutoMediate>(this, "tabStrip", &tfContent_tabBtn, layout, 0,
                                             AutoMediate::Size{kStripWidth, kCardHeight});
    tabStrip->onCentered = [this](int index) {
        if (index < static_cast<int>(listBtns.size())) listBtns[static_cast<std::size_t>(index)]->Click();
    };
    // A provisional choice that does not mark the card as selected; JumpSeason moves to today's
    // card when the panel opens.
    curBtn = listBtns.empty() ? nullptr : listBtns.front();
    UpdateUI();
}

void DramaShow_Main::MenuMessage(const std::string& key, SoundType sound) {
    auto* hints = core::MainHintCtrl::instance.get();
    if (!hints) return;
    hints->ShowMainOtherHint(Tx(key), sound, true, core::HintType_MainOther::Common);
    hints->ShowHintText();
}

void DramaShow_Main::Show() {
    const auto* menu = core::MainCtrl::instance.get();
    // A big level of 3 opens the picker; 2, or no menu at all, gets the message instead.
    if (!menu || menu->QualifyBigLv() < kLeastBigLevel) {
        MenuMessage("tx_code_dramaOpenLimit", SoundType::ClickFail);
        return;
    }
    Play(SoundType::Click);
    JumpSeason();
    SetActive(true);
    UpdateUI_ADAni();
}

void DramaShow_Main::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

void DramaShow_Main::JumpSeason() {
    auto& run = Run();
    // Stored before anything else, because CheckAllow and SwitchTabBtn both read the day from the
    // run data.
    run.dramaCurDay = run.GetCurDay();
    CheckAllow();
    const auto found = dicTimeDays.find(run.dramaCurDay);
    if (found != dicTimeDays.end()) SwitchTabBtn(*found->second);
}

// Only checks: the play itself is counted in EnterGame. With a limit of 2, saved counts of 0 and 1
// pass and 2 is refused. The save and the stored date are written only when the day has changed.
bool DramaShow_Main::CheckAllow() {
    auto& save = Save();
    engine::PreferenceStore* store = Store();
    DramaPlayCount count{save.dramaPlayCount, save.dramaPlayDay,
                         store ? store->GetString(kRecordDateKey, kDefaultRecordDate) : kDefaultRecordDate};
    if (count.ResetIfAnotherDay(Run().dramaCurDay, ChinaDateText())) {
        save.dramaPlayCount = count.dramaPlayCount;
        save.dramaPlayDay = count.dramaPlayDay;
        SaveRecord();
        if (store) store->SetString(kRecordDateKey, count.recordDate);
    }
    return save.dramaPlayCount < limitPlayTime;
}

static bool IsToday(const DramaSeasonData& row, Time_Day today) {
    return std::find(row.listDays.begin(), row.listDays.end(), today) != row.listDays.end();
}

void DramaShow_Main::SwitchTabBtn(DramaShow_TabBtn& tab) {
    // Every switch starts with no notice shown, so today's tab never keeps another day's notice.
    objHint.SetActive(false);
    for (auto& notice : listObjNotOpenHint) notice->SetActive(false);
    tag_showDetail = IsToday(*tab.data, Run().dramaCurDay);
    if (!tag_showDetail) objHint.SetActive(true);
    // The old card is unmarked before the new one is marked. When both are the same card, the
    // reverse order would leave it unselected.
    if (curBtn) {
        curBtn->tag_show = false;
        curBtn->UpdateUI();
    }
    curBtn = &tab;
    tab.tag_show = true;
    if (tabStrip) {
        const auto found = std::find(listBtns.begin(), listBtns.end(), &tab);
        if (found != listBtns.end()) tabStrip->CenterOn(static_cast<int>(found - listBtns.begin()));
    }
    if (!tag_showDetail) ShowBanHint(tab.data->season);
    tab.UpdateUI();
    UpdateUI();
}

// Hides all notices first, so at most one is visible; a season out of range shows none.
void DramaShow_Main::ShowBanHint(Drama_Season season) {
    for (auto& notice : listObjNotOpenHint) notice->SetActive(false);
    const int index = SeasonIndex(season);
    if (index >= 0 && index < kSeasons) listObjNotOpenHint[static_cast<std::size_t>(index)]->SetActive(true);
}

void DramaShow_Main::UpdateUI() {
    if (!curBtn) return;
    const DramaSeasonData& row = *curBtn->data;
    const auto& save = Save();
    const auto& run = Run();
    std::string days;
    // The separator goes in front of every day but the first, so the text neither starts nor ends
    // with it.
    for (const Time_Day day : row.listDays) days += (days.empty() ? "" : "、") + core::Global::GetDayName(day);
    txOpenDay.SetText(days);
    txBg.SetText(Tx(row.bgTx));
    bg.SetSprite(Img(row.beginBg));
    icon.SetSprite(Img(row.beginIcon));
    // Videos left over the limit: one watched of 3 reads (2/3).
    txAD.SetText(Tx("tx_code_dramaAddTime") + "(" + std::to_string(run.dramaADLimit_playTime - save.dramaADcount) +
                 "/" + std::to_string(run.dramaADLimit_playTime) + ")");
    // Held at 0, so a count above the limit never shows as negative: 3 plays against a limit of 2
    // read (0/2).
    txLimitTime.SetText("(" + std::to_string(std::max(0, limitPlayTime - save.dramaPlayCount)) + "/" +
                        std::to_string(limitPlayTime) + ")");
    txLimitTime.SetActive(true);
    for (auto* list : {&listObjStore, &listObjBan})
        for (auto& object : *list) object->SetActive(false);
    const int index = SeasonIndex(row.season);
    const bool known = index >= 0 && index < kSeasons;
    if (known) listObjStore[static_cast<std::size_t>(index)]->SetActive(true);
    // Hidden before the early return below, so another day's card does not keep the goal of the
    // card shown before it.
    objGoal.SetActive(false);
    // Only today's scenario can be started.
    btnStart.SetInteractable(tag_showDetail);
    if (!tag_showDetail) {
        txLimitTime.SetActive(false);
        return;
    }
    if (known) listObjBan[static_cast<std::size_t>(index)]->SetActive(true);
    txGoal.SetText(Tx(row.goalTx));
    objGoal.SetActive(true);
}

// Draws attention to the video button only when it would help: the plays are used up and videos
// remain. With a limit of 2, a count of 1 leaves it plain and 2 lights it. It does not depend on
// the chosen card, so switching cards need not call it.
void DramaShow_Main::UpdateUI_ADAni() {
    const auto& save = Save();
    const bool attention = save.dramaADcount != Run().dramaADLimit_playTime && limitPlayTime - save.dramaPlayCount <= 0;
    btnAD.Set("attention", attention);
}

void DramaShow_Main::EnterGame() {
    if (!curBtn || !tag_showDetail) return;
    // The start button stays enabled when the plays are used up, so the refusal happens here, with
    // a message.
    if (!CheckAllow()) {
        MenuMessage("tx_code_dramaGotLimit", SoundType::PopTab);
        return;
    }
    auto& save = Save();
    // The play is spent and saved before the scene loads, so leaving the life early does not give
    // it back.
    save.dramaPlayCount += 1;
    SaveRecord();
    auto& run = Run();
    // The choice travels in the run data, so it must be set before the scene is loaded.
    run.tag_actDrama = true;
    run.drama_season = curBtn->data->season;
    auto* menu = core::MainCtrl::instance.get();
    if (!menu) return;
    menu->SetRankedMode(false);
    menu->LoadGameScene();
}

// Only opens the video; no count changes here. At the limit the player gets a message instead.
void DramaShow_Main::WatchAD() {
    if (Save().dramaADcount < Run().dramaADLimit_playTime) {
        Play(SoundType::Click);
        neighbours::ShowPlayVideo();
        return;
    }
    MenuMessage("tx_code_dramaAddPlayTimeOver", SoundType::ClickFail);
}

void DramaShow_Main::ShowNoRewardRanklist() {
    Play(SoundType::Click);
    // Uses the chosen card even if its scenario is not today's.
    if (curBtn) neighbours::ShowScenarioRanklist(curBtn->data->season);
}

}  // namespace events
