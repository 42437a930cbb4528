/*
 * Runs the scenario ranking window, which has one view that ends a life with its result and reward
 * and one that only shows the list. DramaRanklistCtrl opens the window and shows one view while
 * hiding the other's background. Each view asks for a season through AskFor, the request base
 * calls back for the name and body, and the reply returns through a SeasonEar to OnSeasonReply.
 * LoadFlag records which season's rows a view holds in the current scene, so loaded rows aren't
 * requested again. The reward view also updates the best record and pays talent points.
 */
#include "online/ranklist/drama_ranklist_ctrl.h"

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "foundation/save/local_self_json_data.h"
#include "online/announce/location_by_ip.h"
#include "online/common/context.h"
#include "online/link/net_manager.h"
#include "online/links/links.h"
#include "online/ranklist/rank_row_text.h"
#include "online/ranklist/ranklist_ctrl.h"
#include "online/ranklist/ranklist_reply.h"

namespace online {

namespace {

constexpr int kContainerTop = 530;  // where the view-only list's rows begin, in the design's units
// These limits choose between two wordings in GetRewardWord; the amount paid comes from the reward
// band instead.
constexpr double kS1OldAge = 100;
constexpr double kS2Lucky = 60;
constexpr double kS3Rich = 20000000000.0;
constexpr double kS4Rich = 2000000000.0;

int SeasonNumber(Drama_Season season) { return static_cast<int>(season); }

// Depends on S1 to S4 being consecutive in the enum, with None outside that range.
bool Played(Drama_Season season) { return season >= Drama_Season::S1 && season <= Drama_Season::S4; }

}  // namespace

// Reads the running life, so the result is the score at the moment of the call. S3 and S4 share
// total money but judge it differently in GetRewardWord.
double ScenarioScore(Drama_Season season) {
    switch (season) {
        case Drama_Season::S1: return Run().year;
        case Drama_Season::S2: return links::S2SumLuckAll();
        case Drama_Season::S3:
        case Drama_Season::S4: return Hero().GetTotalMoney();
        default: return 0;
    }
}

std::optional<double> ScenarioReward(Drama_Season season, double score) {
    const auto reward = links::DramaRewardBand(SeasonNumber(season), score);
    // A band without a reward pays nothing.
    if (!reward || *reward == 0) return std::nullopt;
    return reward;
}

DramaRanklistItem::DramaRanklistItem(engine::Node* parent) : engine::Panel(parent, "") {}

void DramaRanklistItem::Init(const NationalItemMsg& pMsgData, int pUserNo) {
    // Places count from 1 and sprites from 0. A place beyond the sprite list keeps the row's
    // existing background.
    if (pMsgData.No >= 1 && pMsgData.No <= static_cast<int>(spBg.size())) bg.SetSprite(spBg[pMsgData.No - 1]);
    txNum.SetText(PlaceText(pMsgData.No));
    txProvince.SetText(pMsgData.province.empty() ? Tx("tx_code_dramaUnkown")
                                                 : CellText(pMsgData.province, kMostProvinceChars));
    ShowListName(txName, pMsgData.name, pMsgData.No == pUserNo);
    txValue.SetText(ScoreText(pMsgData.value));
}

void SeasonEar::OnRecieve(const std::string& funcbody) { m_view.OnSeasonReply(m_season, funcbody); }

DramaRanklistView::DramaRanklistView(engine::Node* parent, std::string name)
    : RankRequestView(parent, std::move(name)) {
    // The reply handler receives only the body, so each season gets its own ear that knows its
    // number. The link holds a reference to the ear, and unique_ptr keeps that address valid while
    // m_ears grows.
    for (int n = 1; n <= kScenarioListSeasons; ++n) {
        auto ear = std::make_unique<SeasonEar>(*this, static_cast<Drama_Season>(n));
        NetManager::Instance().RegisterFromServer(*ear, "user_plat_rsp_s" + std::to_string(n));
        m_ears.push_back(std::move(ear));
    }
}

DramaRanklistView::~DramaRanklistView() {
    auto* link = NetManager::Find();
    // The link may already be gone at shutdown, and then there is nothing to unregister from.
    if (!link) return;
    // Must mirror the constructor's pairs of ear and message name, or the link would keep a
    // reference to a destroyed ear.
    for (int n = 1; n <= kScenarioListSeasons; ++n)
        link->UnRegisterFromServer(*m_ears[n - 1], "user_plat_rsp_s" + std::to_string(n));
}

void DramaRanklistView::AskFor(Drama_Season season) {
    // A request still running for another season is dropped first. If S1 is pending and S2 is
    // asked for, a late S1 reply no longer matches m_waitingFor and is ignored.
    if (tag_CalTimeProcess && m_waitingFor != season) Abandon();
    // Set before AlreadyLoaded and RequestName, which both read it.
    curSeason = season;
    // Worked out before the request starts, because starting it can change the state tested here.
    // m_waitingFor moves only when this call really asks.
    const bool asked = !AlreadyLoaded() && !tag_CalTimeProcess;
    GetFormerMsgFromServer();
    if (asked) m_waitingFor = season;
}

void DramaRanklistView::OnSeasonReply(Drama_Season season, const std::string& body) {
    // Both views hear every season; each takes only the season it asked for.
    if (season != m_waitingFor) return;
    HandleReply(body);
}

// The flag stores a season rather than a yes or no, so rows of S1 don't count as loaded for S2.
// None is excluded because a cleared flag would otherwise equal an unset season.
bool DramaRanklistView::AlreadyLoaded() const { return LoadFlag() == curSeason && curSeason != Drama_Season::None; }

void DramaRanklistView::ClearRows() {
    tfContent.Set("scrollTop", static_cast<double>(kContainerTop));
    tfContent.Clear();
    // The rows are gone, whichever season they showed.
    LoadFlag() = Drama_Season::None;
}

// A season without a list gives an empty name.
std::string DramaRanklistView::RequestName() const {
    const int n = SeasonNumber(curSeason);
    return n >= 1 && n <= kScenarioListSeasons ? "report_user_plat_s" + std::to_string(n) : std::string();
}

void DramaRanklistView::FillRows(const RankingListNationalData& data) {
    for (const auto& entry : data.ranklist) tfContent.Add().Init(entry, data.userNo);
}

void DramaRanklistView::SetLoaded() { LoadFlag() = curSeason; }

void DramaRanklistView::LogRejected(const std::string& body) const {
    engine::Log().info("Rank jd analyze wrong,funcbody is :{}", body);
}

DramaRanklistHasReward::DramaRanklistHasReward(engine::Node* parent)
    : DramaRanklistView(parent, "DramaRanklistHasReward") {
    Caption(btnGameover, "tx_ui_dramaRanklistBack");
    btnGameover.onClick.Add([this] { Gameover(); });
}

// Returns a reference because callers also write through it. The menu and the life have separate
// flags, so rows loaded in one scene don't count as loaded in the other. Elsewhere the fallback is
// reset on each call, so nothing written to it lasts.
Drama_Season& DramaRanklistHasReward::LoadFlag() const {
    static Drama_Season none = Drama_Season::None;
    if (InMenuScene()) return Flags().tag_finishDRHasRewardLoad_main;
    if (InLifeScene()) return Flags().tag_finishDRHasRewardLoad_game;
    return none = Drama_Season::None;
}

MessageBody DramaRanklistHasReward::RequestBody() const {
    MessageBody body;
    body.Add("openid", GuestId()).Add("name", Save().name).Add("province", LocationByIP::currentLocation);
    // A life left early sends no score, so tag_leaveEarly must be set before AskFor, as Show does.
    if (!tag_leaveEarly) body.Add("value", ScenarioScore(curSeason));
    body.Add("plat", "android");
    return body;
}

// Takes the season from the run, not from curSeason, and gives an empty title when the season has
// no row.
std::string DramaRanklistHasReward::ResultTitle() const {
    const auto season = Run().drama_season;
    const auto row = links::DramaSeasonRow(SeasonNumber(season));
    if (!row) return {};
    switch (season) {
        case Drama_Season::S1: return TxF(row->resultTitleTx, {std::to_string(Run().year)});
        case Drama_Season::S2: return TxF(row->resultTitleTx, {engine::FormatFloat(links::S2SumLuckAll())});
        case Drama_Season::S3:
        case Drama_Season::S4: return TxF(row->resultTitleTx, {Chinese(Hero().GetTotalMoney())});
        default: return {};
    }
}

// More than a text getter: it can raise the best record, add talent points, open the popup and
// save. Calling it twice would pay twice, which Show prevents with m_paid.
std::string DramaRanklistHasReward::GetRewardWord() {
    const auto season = Run().drama_season;
    // This ending returns before the record and the reward, so it changes neither.
    if (season == Drama_Season::S4 && links::S4EndedOverPriceLimit()) return Tx("tx_code_dramaResultTx_3_S4");
    const auto row = links::DramaSeasonRow(SeasonNumber(season));
    if (!row || !Played(season)) return Tx("tx_code_dramaRanklistRewardContent_noReward");
    const double score = ScenarioScore(season);
    auto& save = Save();
    double* best = season == Drama_Season::S1   ? &save.dramaBestRecord_s1
                   : season == Drama_Season::S2 ? &save.dramaBestRecord_s2
                   : season == Drama_Season::S3 ? &save.dramaBestRecord_s3_1
                                                : &save.dramaBestRecord_s4;
    // S3 ranks a smaller fortune higher; in the other seasons a larger score wins. A tie leaves
    // the record alone.
    const bool better = season == Drama_Season::S3 ? score < *best : score > *best;
    if (better) {
        *best = score;
        // Saved here because the return for a missing reward below would skip the later save.
        SaveNow();
    }
    const auto reward = ScenarioReward(season, score);
    if (!reward) return Tx("tx_code_dramaRanklistRewardContent_noReward");
    const std::string amount = engine::FormatDouble(*reward);
    std::string word;
    // In S1, year 99 takes resultTx_2 and year 100 takes resultTx_1, which also names the player
    // and the year. S3 tests the other way round: only a fortune above its limit takes resultTx_2,
    // and one exactly on it takes resultTx_1.
    switch (season) {
        case Drama_Season::S1:
            word = score < kS1OldAge ? TxF(row->resultTx_2, {amount})
                                     : TxF(row->resultTx_1, {save.name, std::to_string(Run().year), amount});
            break;
        case Drama_Season::S2: word = TxF(score < kS2Lucky ? row->resultTx_2 : row->resultTx_1, {amount}); break;
        case Drama_Season::S3: word = TxF(score > kS3Rich ? row->resultTx_2 : row->resultTx_1, {amount}); break;
        default: word = TxF(score < kS4Rich ? row->resultTx_2 : row->resultTx_1, {amount}); break;
    }
    save.talentPoint += *reward;
    ShowGetTalentPointTab(*reward);
    SaveNow();
    return word;
}

void DramaRanklistHasReward::ShowGetTalentPointTab(double num) {
    defaultTalentPoint = num;
    // Zero is still stored but opens no popup.
    if (num != 0) links::ShowDramaTalentPopup(engine::FormatDouble(num));
}

void DramaRanklistHasReward::Show(Drama_Season season, bool leaveEarly) {
    // The season and the early-leave mark come first, since the request sent by AskFor at the end
    // is built from them.
    curSeason = season;
    tag_leaveEarly = leaveEarly;
    txResultTitle.SetText(ResultTitle());
    const auto row = links::DramaSeasonRow(SeasonNumber(season));
    // Leaving early shows its own text and skips GetRewardWord, so no record is set and no points
    // are paid.
    if (leaveEarly) {
        txPlayerReward.SetText(row ? Tx(row->leaveEarlyTx) : std::string());
    } else {
        // The reward is paid once a life; opening the view again shows the same words.
        if (!m_paid) {
            m_paid = true;
            m_rewardWord = GetRewardWord();
        }
        txPlayerReward.SetText(m_rewardWord);
    }
    icon.SetSprite(row ? Img(row->rankIcon) : std::string());
    objBg.SetActive(true);
    AskFor(season);
}

void DramaRanklistHasReward::Gameover() {
    Play(SoundType::Click);
    // Either pointer may be null; the reset is then skipped and the return to the menu still goes
    // ahead.
    if (auto* game = GameHub(); game && game->m_GameOverUIController) game->m_GameOverUIController->ResetData();
    core::SceneLoadingCtrl::Instance().LoadScene(core::SceneType::Main);
    Run().sceneType = core::SceneType::Loading;
}

DramaRanklistNoReward::DramaRanklistNoReward(engine::Node* parent)
    : DramaRanklistView(parent, "DramaRanklistNoReward") {}

// Has its own pair of flags, because each view fills its own rows and one being loaded says
// nothing about the other.
Drama_Season& DramaRanklistNoReward::LoadFlag() const {
    static Drama_Season none = Drama_Season::None;
    if (InMenuScene()) return Flags().tag_finishDRNoRewardLoad_main;
    if (InLifeScene()) return Flags().tag_finishDRNoRewardLoad_game;
    return none = Drama_Season::None;
}

// Carries no value field, so looking at the list submits no score.
MessageBody DramaRanklistNoReward::RequestBody() const {
    MessageBody body;
    body.Add("openid", GuestId()).Add("name", Save().name).Add("province", LocationByIP::currentLocation);
    body.Add("plat", "android");
    return body;
}

void DramaRanklistNoReward::Show(Drama_Season season) {
    objBg.SetActive(true);
    AskFor(season);
}

DramaRanklistCtrl::DramaRanklistCtrl(engine::Node* parent) : engine::Panel(parent, "DramaRanklistCtrl") {
    instance = this;
    window.SetLayer(engine::layer::kPopup);
    window.SetModal(true);
    Caption(dramaRanklistNoReward.btnClose, "tx_ui_close");
    dramaRanklistNoReward.btnClose.onClick.Add([this] { Close(); });
}

void DramaRanklistCtrl::Open(Drama_Season season) {
    curSeason = season;
    window.SetActive(true);
    const int n = SeasonNumber(season);
    // Seasons outside S1 to S4 have no caption key and get an empty text. Both views' labels are
    // set, so the caption is right whichever one is shown next.
    const std::string text = Played(season) ? Tx("tx_code_dramaRanklistValue_s" + std::to_string(n)) : std::string();
    txRewardType_hasReward.SetText(text);
    txRewardType_noReward.SetText(text);
}

void DramaRanklistCtrl::ShowTab_HasReward(Drama_Season drama_Season, bool tag_leaveEarly) {
    // The result ends the scenario life, however it was reached: the screen's only way on is the menu.
    Flags().isGameStart = false;
    Open(drama_Season);
    // Both views share the window, so the other background must be hidden or the two would show
    // together.
    dramaRanklistNoReward.objBg.SetActive(false);
    dramaRanklistHasReward.Show(drama_Season, tag_leaveEarly);
}

// Leaves isGameStart alone, so opening the list during a life does not end it.
void DramaRanklistCtrl::ShowTab_NoReward(Drama_Season drama_Season) {
    Open(drama_Season);
    dramaRanklistHasReward.objBg.SetActive(false);
    dramaRanklistNoReward.Show(drama_Season);
}

// Only hides the window. The rows and their load flag stay, so reopening the same season in the
// same scene can reuse them.
void DramaRanklistCtrl::Close() {
    Play(SoundType::Close);
    window.SetActive(false);
}

}  // namespace online
