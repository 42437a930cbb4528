/*
 * Draws the sign-in calendar with its popups and runs the claims made in it. The panel's rows are
 * built once, ahead in steps or at the first UpdateUI, and afterwards their states are just
 * redrawn from the save. A day's claim first asks for the server's time and goes on in
 * AfterGetReward when the reply comes; an extra is claimed at once and then plays its result in a
 * routine. RefreshTime and SolveOnlineTime do the day check the same way. The panel and its items
 * listen on one shared register and are told apart by owner.
 */
#include "progression/signin/signin_show.h"

#include <algorithm>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/service/common_place.h"
#include "engine/ahead_work.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"
#include "progression/signin/signin_rules.h"

namespace progression {
namespace {

// The first four days of a week go into the box's first list, the others into the second.
constexpr int kRowOfFour = 4;
constexpr int kWeeks = 4;
constexpr double kExtraCoverSeconds = 1.0;
constexpr const char* kTimeTag = "serverTime";
constexpr const char* kHighSprite = "ui/lantern_tab";
constexpr const char* kNormalSprite = "ui/scroll_tile";
constexpr const char* kOriColor = "#33261DFF";
constexpr const char* kHighColor = "#B8382BFF";
constexpr const char* kWaitButton = "#FFFFFF80";
// Scroll positions by week index 0 to 3, one step of 565 per week.
constexpr std::array<double, 4> kScroll{0, 565, 1130, 1695};

LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
// Read from the save at every call, so a redraw after the partner's sex changes picks up the new
// value.
Sex PartnerSex() { return Save().fereSex; }

core::CommonPlace& Time() { return core::CommonPlace::Instance(); }

/// Takes an owner's handler off the server-time listeners, when the service still exists.
void ForgetTimeHandler(const void* owner) {
    // Items and the panel call this from their destructors, which may run when the runtime or the
    // service is already gone; both are tested before Time() is touched.
    if (!engine::Runtime::Exists() || !engine::CurrentRuntime().HasSingle<core::CommonPlace>()) return;
    auto& listeners = Time().getOnlineTimeRegister;
    while (listeners.Contains(owner, kTimeTag)) listeners.Remove(owner, kTimeTag);
}

// Takes the day number, which starts at 1, and gives an index from 0: day 7 gives 0, day 8 gives
// 1, and from 22 on it is 3.
int WeekOfDay(std::int32_t markTimeNum) {
    if (markTimeNum <= 7) return 0;
    if (markTimeNum <= 14) return 1;
    if (markTimeNum <= 21) return 2;
    return 3;
}

}  // namespace

// --- Reward groups --------------------------------------------------------------------------------------------

SignInRewardGroups::SignInRewardGroups(engine::Node* parent)
    : objTalent(parent, "objTalent", false),
      objDiamond(parent, "objDiamond", false),
      objFere(parent, "objFere", false),
      objHeirloom(parent, "objHeirloom", false),
      objExtraReward(parent, "objExtraReward", false),
      iconTalent(&objTalent, "iconTalent"),
      iconDiamond(&objDiamond, "iconDiamond"),
      iconFere(&objFere, "iconFere"),
      iconHeirloom(&objHeirloom, "iconHeirloom"),
      startLv(&objHeirloom, "startLv"),
      txAmount_talent(&objTalent, "txAmount_talent"),
      txAmount(&objDiamond, "txAmount"),
      txFere(&objFere, "txFere"),
      txHeirloomName(&objHeirloom, "txHeirloomName"),
      txExtra(&objExtraReward, "txExtra"),
      stars(&objHeirloom, "stars") {
    iconTalent.SetSprite("ui/talent");
    iconDiamond.SetSprite("ui/diamond");
}

/// Draws a row's reward into the groups: the amount, the partner, the heirloom or the extra's mark. The
/// other groups are hidden and the one drawn is shown, without hiding it first: a redraw of the same
/// reward (the partner's sex changed) leaves what the window shows of it standing.
static void DrawReward(SignInRewardGroups& groups, const SignInReward_7_Data& row) {
    // The table holds numbers as doubles; partners and heirlooms are looked up by the rounded id,
    // while amounts keep their fraction.
    const std::int32_t id = engine::RoundToInt(row.value);
    // Stays null for type None, so the loop at the end hides every group.
    engine::Panel* shown = nullptr;
    switch (row.rewardType) {
        case SignInReward_Type::Talent:
            groups.txAmount_talent.SetText("+" + engine::FormatDouble(row.value));
            shown = &groups.objTalent;
            break;
        case SignInReward_Type::Diamond:
            groups.txAmount.SetText("+" + engine::FormatDouble(row.value));
            shown = &groups.objDiamond;
            break;
        case SignInReward_Type::Fere:
            groups.iconFere.SetSprite(links::FereHeadIcon(id, PartnerSex()));
            groups.txFere.SetText(links::FereName(id, PartnerSex()));
            shown = &groups.objFere;
            break;
        case SignInReward_Type::Heirloom:
            if (const auto* heirloom = HeirloomCtrl::Instance().GetRow(id)) {
                groups.iconHeirloom.SetSprite(Util::ToLanguageImg(heirloom->iconName));
                groups.startLv.SetSprite(QualitySprite(heirloom->quality));
                groups.txHeirloomName.SetText(heirloom->GetName());
                groups.stars.Show(heirloom->starLimit, 1);
            }
            shown = &groups.objHeirloom;
            break;
        case SignInReward_Type::RollHeirloom_N:
        case SignInReward_Type::RollHeirloom_R:
        case SignInReward_Type::RollHeirloom_SR:
        case SignInReward_Type::RollHeirloom_SSR: shown = &groups.objExtraReward; break;
        case SignInReward_Type::None: break;
    }
    for (auto* group :
         {&groups.objTalent, &groups.objDiamond, &groups.objFere, &groups.objHeirloom, &groups.objExtraReward})
        group->SetActive(group == shown);
}

// --- Days ------------------------------------------------------------------------------------------------------

SignIn_30_Item::SignIn_30_Item(engine::Node* parent, SignInRewardShow_7& panel, const SignInReward_7_Data& row)
    : engine::Panel(parent, ""), data(&row), stateNum(row.StateNum()), m_panel(panel) {
    txTitle.SetText(LangText(row.dayDiscribe));
    btn.onClick.Add([this] { GetReward(); });
    btnDetail.onClick.Add([this] { ShowDetail(); });
    // Draws the reward alone. The look for the state comes from UpdateState, which the panel calls
    // when all rows are made.
    UpdateReward();
}

// A claim still waiting for the server holds this item in its handler, so the handler has to go
// with the item.
SignIn_30_Item::~SignIn_30_Item() { ForgetTimeHandler(this); }

void SignIn_30_Item::UpdateReward() { DrawReward(groups, *data); }

// Shared by days and extras. An extra passes false and keeps its title colour, since the highlight
// colour is for days.
void SignIn_30_Item::ApplyLook(bool isDay) {
    // Hidden first and shown again for Open alone, so no button is left over from an earlier
    // state.
    btn.SetActive(false);
    iconGot.SetActive(false);
    if (isDay) txTitle.SetColor(kOriColor);
    const bool high = state == SignInState::Done || state == SignInState::Open;
    bg.SetSprite(high ? kHighSprite : kNormalSprite);
    iconGot.SetActive(state == SignInState::Past || state == SignInState::Done);
    if (isDay && high) txTitle.SetColor(kHighColor);
    if (state == SignInState::Open) {
        btn.SetActive(true);
        btn.SetInteractable(true);
        btn.Set("text", LangText("tx_ui_lingQu"));
        btn.Set("textColor", std::string(kOriColor));
    } else if (state == SignInState::Wait) {
        btn.Set("text", LangText("tx_ui_weiLingQu"));
        btn.Set("textColor", std::string(kWaitButton));
    }
    // The state is also set as a number on the node, from 1 for Past to 4 for Wait.
    Set("state", static_cast<double>(state));
}

void SignIn_30_Item::UpdateState() {
    state = SignInRules::GetState(Save(), stateNum);
    ApplyLook(true);
}

void SignIn_30_Item::GetReward() {
    if (state != SignInState::Open) return;
    // One claim at a time: the cover stays until the server answers.
    if (Time().getOnlineTimeRegister.Contains(this, kTimeTag)) return;
    // The cover belongs to the whole panel, so it hides the other days too while this claim waits.
    m_panel.objLoading.SetActive(true);
    // The handler is added before the time is asked for, so that a reply arriving at once is not
    // missed.
    Time().getOnlineTimeRegister.Add([this](TimeTool::DateTime now) { AfterGetReward(now); }, this, kTimeTag);
    Time().GetOnlineTime();
}

// The second half of a claim. The state is judged again here, because the save may have changed
// while the reply was under way.
void SignIn_30_Item::AfterGetReward(TimeTool::DateTime now) {
    // Removed before anything else: GetReward refuses a tap while the handler is there, so a
    // failed claim could not be tried again.
    Time().getOnlineTimeRegister.Remove(this, kTimeTag);
    m_panel.objLoading.SetActive(false);
    // Without a valid time nothing is recorded, and the day stays Open for another try.
    if (!SignInRules::IsServerTime(now)) {
        MenuMessage(LangText("tx_code_getRewardFail"), SoundType::PopTab);
        return;
    }
    // The day paid is the one the save has open, so everything below uses the returned row and not
    // this item's own.
    const auto* row = SignInRules::ClaimDay(Save(), now);
    if (!row) return;
    SignInRules::Grant(Save(), *row);
    // The menu shows both balances, and the one that changed has to be redrawn there. The menu may
    // not exist, hence the test.
    if (row->rewardType == SignInReward_Type::Talent) {
        if (auto menu = core::MainCtrl::instance) menu->UpdateTalentPoint();
    }
    if (row->rewardType == SignInReward_Type::Diamond) {
        if (auto menu = core::MainCtrl::instance) menu->UpdateDiamond();
    }
    if (m_panel.signInRewardGetHint_7) m_panel.signInRewardGetHint_7->Init(*row);
    // A claim moves the shared index and flags, which can change the look of other days and
    // extras, so all rows are redrawn.
    m_panel.UpdateUI();
}

void SignIn_30_Item::ShowDetail() {
    Play(SoundType::Click);
    if (m_panel.signInRewardDetail_7) m_panel.signInRewardDetail_7->Init(*data);
}

// --- Extras ----------------------------------------------------------------------------------------------------

void SignIn_30_Item_Ext::UpdateState() {
    // An extra's state also depends on whether its day number is in the list of taken extras.
    state = SignInRules::GetExtState(Save(), stateNum, data->markTimeNum);
    ApplyLook(false);
}

void SignIn_30_Item_Ext::GetReward() {
    // No server time is needed: an extra's state follows from the days already opened. ClaimExtra
    // tests the save once more before it records.
    if (state != SignInState::Open || !SignInRules::ClaimExtra(Save(), *data)) return;
    const auto granted = SignInRules::Grant(Save(), *data);
    // Null when the reward was no heirloom or none could be drawn; the steps below allow for that.
    const HeirloomData* drawn = granted.heirloom ? granted.heirloom->oriData : nullptr;
    if (drawn && m_panel.signInRewardAniCtrl) m_panel.signInRewardAniCtrl->UpdateUI_Heirloom(*drawn);
    // The reward is already granted and saved here, so what the routine does is display only.
    engine::CurrentRuntime().Routines().Start(*this, IEAfterGetReward(drawn), "extra reward");
}

// Covers the panel for a second, redraws this extra, then shows either the opening animation or
// the plain reward popup.
engine::Routine SignIn_30_Item_Ext::IEAfterGetReward(const HeirloomData* drawn) {
    m_panel.objLoading.SetActive(true);
    co_await engine::Seconds{kExtraCoverSeconds};
    UpdateState();
    m_panel.objLoading.SetActive(false);
    // Relies on the enum's order: the four roll types are its last values, 5 to 8. A new type
    // added after them would be treated as a roll.
    const bool roll = data->rewardType >= SignInReward_Type::RollHeirloom_N;
    if (roll) {
        if (auto* ani = m_panel.signInRewardAniCtrl) {
            // Hides the heirloom from an earlier opening before the new picture is set and shown.
            ani->UpdateUI();
            if (drawn) ani->UpdateUI_Heirloom(*drawn);
            ani->SetActive(true);
            ani->objHeirloom.SetActive(true);
            ani->pd.Play("SignInRewardAni");
        }
    } else if (m_panel.signInRewardGetHint_7) {
        m_panel.signInRewardGetHint_7->Init(*data);
        m_panel.UpdateUI();
    }
}

// --- Week boxes ------------------------------------------------------------------------------------------------

SignIn_30_Box::SignIn_30_Box(engine::Node* parent, SignInWeek week) : engine::Panel(parent, ""), signInWeek(week) {
    // The key ends in the week's number, so Week_2 reads tx_code_signInWeek_2; the enum's values
    // have to keep matching the text keys.
    txTitle.SetText(LangText("tx_code_signInWeek_" + std::to_string(static_cast<int>(week))));
}

// --- Popups ---------------------------------------------------------------------------------------------------

SignInRewardDetail_7::SignInRewardDetail_7(engine::Node* parent)
    : engine::Panel(parent, "SignInRewardDetail_7", false) {
    MakePopup(*this, "SignInRewardDetail_7");
    btnClose.onClick.Add([this] { Close(); });
}

void SignInRewardDetail_7::Init(const SignInReward_7_Data& row) {
    // Kept for Close, which needs the row again to handle the partner's voice.
    data = &row;
    // Has to come before the switch, which replaces the plain amounts and names with the row's own
    // wording.
    DrawReward(groups, row);
    const std::int32_t id = engine::RoundToInt(row.value);
    // Emptied for every row, or the words of an heirloom shown earlier would remain under another
    // reward.
    txHeirloom.SetText({});
    switch (row.rewardType) {
        case SignInReward_Type::Talent: groups.txAmount_talent.SetText(LangText(row.rewardWord)); break;
        case SignInReward_Type::Diamond: groups.txAmount.SetText(LangText(row.rewardWord)); break;
        case SignInReward_Type::Fere:
            links::PlayFereVoice(id, PartnerSex(), true);
            // A male partner has a text of his own under the same key with _male added; otherwise
            // the plain key is used.
            groups.txFere.SetText(LangText(PartnerSex() == Sex::Male ? row.rewardWord + "_male" : row.rewardWord));
            break;
        case SignInReward_Type::Heirloom: txHeirloom.SetText(LangText(row.rewardWord)); break;
        case SignInReward_Type::None: break;
        default: groups.txExtra.SetText(LangText(row.rewardWord)); break;
    }
    SetActive(true);
}

void SignInRewardDetail_7::Close() {
    Play(SoundType::Close);
    SetActive(false);
    // Init called the voice with true for a partner, and this is the matching call with false.
    // Other rewards have no voice to end.
    if (data && data->rewardType == SignInReward_Type::Fere)
        links::PlayFereVoice(engine::RoundToInt(data->value), PartnerSex(), false);
}

SignInRewardGetHint_7::SignInRewardGetHint_7(engine::Node* parent)
    : engine::Panel(parent, "SignInRewardGetHint_7", false) {
    MakePopup(*this, "SignInRewardGetHint_7");
    txTitle.SetText(LangText("tx_ui_signInGot"));
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void SignInRewardGetHint_7::Init(const SignInReward_7_Data& row) {
    data = &row;
    // Writes amounts with a plus sign, such as +20; the switch then puts the bare number in its
    // place.
    DrawReward(groups, row);
    txFereWord.SetText({});
    const std::int32_t id = engine::RoundToInt(row.value);
    switch (row.rewardType) {
        case SignInReward_Type::Talent: groups.txAmount_talent.SetText(engine::FormatDouble(row.value)); break;
        case SignInReward_Type::Diamond: groups.txAmount.SetText(engine::FormatDouble(row.value)); break;
        case SignInReward_Type::Fere:
            // The sentence is chosen by partner id, so id 3 reads the key ending in GetFere_3, and
            // the partner's name is filled into it.
            txFereWord.SetText(engine::Format(LangText("tx_code_signIn7RewardWord_GetFere_" + std::to_string(id)),
                                              {links::FereName(id, PartnerSex())}));
            break;
        case SignInReward_Type::Heirloom:
        case SignInReward_Type::None: break;
        // The roll types have no fixed prize to name, so the extra's own description is shown.
        default: groups.txExtra.SetText(LangText(row.dayDiscribe)); break;
    }
    SetActive(true);
}

SignInRewardAniCtrl::SignInRewardAniCtrl(engine::Node* parent) : engine::Panel(parent, "SignInRewardAniCtrl", false) {
    MakePopup(*this, "SignInRewardAniCtrl");
    btnClose.Set("text", LangText("tx_ui_signInAniOk"));
    // The animation reports its moments by name, which lets the sound fall on the opening instead
    // of on the start of playback.
    pd.onEvent.Add([this](const std::string& event) {
        if (event == "PlaySound_HeirloomOpen") PlaySound_HeirloomOpen();
    });
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void SignInRewardAniCtrl::UpdateUI() { objHeirloom.SetActive(false); }

// Fills in the picture, quality, name and stars without showing them; IEAfterGetReward makes the
// group visible.
void SignInRewardAniCtrl::UpdateUI_Heirloom(const HeirloomData& row) {
    iconReward_Heirloom.SetSprite(Util::ToLanguageImg(row.iconName));
    starLv.SetSprite(QualitySprite(row.quality));
    txHeirloomName.SetText(row.GetName());
    stars.Show(row.starLimit, 1);
}

void SignInRewardAniCtrl::PlaySound_HeirloomOpen() { Play(SoundType::HeirloomOpen); }

// --- The panel -------------------------------------------------------------------------------------------------

SignInRewardShow_7::SignInRewardShow_7(engine::Node* parent) : engine::Panel(parent, "SignInRewardShow_7", false) {
    MakePopup(*this, "SignInRewardShow_7");
    txTitle.SetText(LangText("tx_ui_signInTitle"));
    txExtra.SetText(LangText("tx_ui_signInExtra"));
    txLoading.SetText(LangText("tx_ui_signInLoading"));
    objLoading.SetModal(true);
    btnClose.onClick.Add([this] { Close(); });
    // Thirty-five days are too many to make in the tap that first opens the calendar: a window makes
    // them ahead, a week at a time.
    engine::CurrentRuntime().Single<engine::AheadWork>().Add(*this, [this] { return BuildRowsAhead(); });
}

// A reply that comes after the panel is gone must find no handler of it.
SignInRewardShow_7::~SignInRewardShow_7() { ForgetTimeHandler(this); }

void SignInRewardShow_7::Show() {
    // While a day is still waiting to be claimed there is nothing new to ask the server. Otherwise
    // the check runs with auto-show off, as the panel is being opened by this call.
    if (!Save().tag_signInAllowAward_7) RefreshTime(0, {});
    // Draws from the save at once; if the server's reply then begins a new day, SolveOnlineTime
    // draws again.
    UpdateUI();
    SetActive(true);
}

void SignInRewardShow_7::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

void SignInRewardShow_7::UpdateUI() {
    // If the work ahead has not finished, the rows are all made here in one go.
    if (!tag_init) {
        BuildRows();
    } else {
        RedrawStates();
    }
    SetWeekPicture();
    // Reads the states stored in the items, so it has to follow the build or the redraw above.
    const int week = FirstOpenOrDoneWeek();
    // With no day Open or Done, as when the calendar is complete and a further day has begun, the
    // view goes to the last week.
    tfContent_30.Set("scrollY", kScroll[static_cast<std::size_t>(week < 0 ? 3 : week)]);
    tag_init = true;
}

void SignInRewardShow_7::BuildRows() {
    StartRows();
    for (int week = 1; week <= kWeeks; ++week) AddWeek(week);
    FinishRows();
}

void SignInRewardShow_7::StartRows() {
    // The list holds plain pointers to items that live in the week boxes, so it is emptied before
    // the boxes are destroyed.
    listItems_30.clear();
    tfContent_30.Clear();
    tfContent_30_Ext.Clear();
    // The boxes are added in week order, because AddWeek finds its box by week number less one.
    for (int week = 1; week <= kWeeks; ++week) tfContent_30.Add(static_cast<SignInWeek>(week));
}

void SignInRewardShow_7::AddWeek(int week) {
    auto& box = tfContent_30[static_cast<std::size_t>(week - 1)];
    for (const auto& row : SignInReward_7_DataDBModel::Instance().GetList()) {
        // A day whose week name was not recognised has week 0 and gets no item.
        if (!row.IsDay() || static_cast<int>(row.signInWeek) != week) continue;
        // The size is read anew for every row: with seven days in a week, four land in the first
        // list and three in the second.
        auto& list = box.tfContent.Size() < kRowOfFour ? box.tfContent : box.tfContent2;
        listItems_30.push_back(&list.Add(*this, row));
    }
}

void SignInRewardShow_7::FinishRows() {
    // The days in the table's order, whichever week was made first.
    std::sort(listItems_30.begin(), listItems_30.end(),
              [](const SignIn_30_Item* a, const SignIn_30_Item* b) { return a->data < b->data; });
    for (const auto& row : SignInReward_7_DataDBModel::Instance().GetList()) {
        if (!row.IsExtra()) continue;
        // The table gives its list out as const, but the mark is set in the table's own row and so
        // is seen by every reader of it.
        const_cast<SignInReward_7_Data&>(row).tag_extra = true;
        tfContent_30_Ext.Add(*this, row);
    }
    // New items carry no state look yet, and the week picture and scroll position depend on their
    // states.
    RedrawStates();
}

// One step per call: the counter runs from 0 for clearing, through 1 to 4 for the weeks, to 5 for
// the extras and the final sort.
engine::AheadWork::Step SignInRewardShow_7::BuildRowsAhead() {
    using Step = engine::AheadWork::Step;
    // UpdateUI may have built everything in the meantime. It starts from cleared lists, so weeks
    // made here before that do not appear twice.
    if (tag_init) return Step::Done;
    // The tables and the save are read once the menu's first load is over.
    const auto& process = core::MainCtrl::Process();
    if (!process.hasLoad || process.duringLoad) return Step::NotYet;
    if (m_weeksAhead == 0) {
        StartRows();
    } else if (m_weeksAhead <= kWeeks) {
        AddWeek(m_weeksAhead);
    } else {
        FinishRows();
        // From now on UpdateUI only redraws states and keeps these rows.
        tag_init = true;
        return Step::Done;
    }
    ++m_weeksAhead;
    return Step::More;
}

void SignInRewardShow_7::RedrawStates() {
    for (auto* item : listItems_30) item->UpdateState();
    for (auto& extra : tfContent_30_Ext) extra->UpdateState();
}

// Redraws what the rewards look like and leaves the states alone; the partner pictures and names
// depend on the partner's sex.
void SignInRewardShow_7::UpdateUI_RewardContent() {
    for (auto* item : listItems_30) item->UpdateReward();
    for (auto& extra : tfContent_30_Ext) extra->UpdateReward();
    SetWeekPicture();
}

// GetState gives Open or Done to one index at most, so the first hit is the answer. -1 means no
// such day.
int SignInRewardShow_7::FirstOpenOrDoneWeek() const {
    for (const auto* item : listItems_30)
        if (item->state == SignInState::Done || item->state == SignInState::Open)
            return WeekOfDay(item->data->markTimeNum);
    return -1;
}

void SignInRewardShow_7::SetWeekPicture() {
    const int week = FirstOpenOrDoneWeek();
    // The last week's picture stands in when no day is Open or Done.
    const auto index = static_cast<std::size_t>(week < 0 ? 3 : week);
    fereIcon_30.SetSprite(PartnerSex() == Sex::Male ? listFereIcon_male[index] : listFereIcon_female[index]);
}

void SignInRewardShow_7::RefreshTime(int pTag_autoShow, const std::string&) {
    const auto& save = Save();
    // In the player's first time in or during the talent guide the wish to auto-show is not taken
    // over, and the earlier value stays.
    if (!save.tag_FirstTimeIn && !core::Global::Instance().tag_talentGuid) tag_autoShow = pTag_autoShow != 0;
    // Two calls before a reply share one handler, so the day check is not run twice for a single
    // answer.
    if (!Time().getOnlineTimeRegister.Contains(this, kTimeTag))
        Time().getOnlineTimeRegister.Add([this](TimeTool::DateTime now) { SolveOnlineTime(now); }, this, kTimeTag);
    Time().GetOnlineTime();
}

void SignInRewardShow_7::SolveOnlineTime(TimeTool::DateTime now) {
    // The handler serves one reply; the next RefreshTime adds it again.
    Time().getOnlineTimeRegister.Remove(this, kTimeTag);
    if (!SignInRules::IsServerTime(now)) {
        // The wish to auto-show ends with the failed check, so a later reply does not open the
        // panel unasked.
        tag_autoShow = false;
        engine::Log().warn("7天签到刷新网络时间失败");
        return;
    }
    const bool newDay = SignInRules::CheckNewDay(Save(), now, core::GameDataController::Instance().RefreshTimeHour);
    // Needed even without a new day, because the check can be the first use of the panel and
    // builds its rows then.
    UpdateUI();
    // CheckNewDay answers true until the day is claimed, so a later check that asks for auto-show
    // opens the panel again.
    if (tag_autoShow && newDay) AutoShowTab();
    tag_autoShow = false;
}

void SignInRewardShow_7::AutoShowTab() {
    // After the last day there is nothing left to claim but extras, and the calendar no longer
    // opens by itself.
    if (Save().signInRewardIndex_7 >= SignInRules::kLastDayIndex) return;
    // During loading or while another hint is up, the wish is handed to the hint controller as a
    // flag and the panel stays closed.
    if (core::MainCtrl::Process().duringLoad || core::MainHintCtrl::duringShow()) {
        if (auto hints = core::MainHintCtrl::instance) hints->tag_showSiginIn = true;
        return;
    }
    Play(SoundType::PopTab);
    UpdateUI();
    SetActive(true);
}

// Answered from the save and the table's partner index, so it works before any row has been built.
bool SignInRewardShow_7::CheckFereUnlock(std::int32_t ID) { return SignInRules::CheckFereUnlock(Save(), ID); }

}  // namespace progression
