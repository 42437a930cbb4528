/*
 * Runs the board of a ranked life, on which the player and the rivals are ordered by their assets.
 * `Init` must come first: it makes the contestants and their rows once, and later calls refill the
 * same ones. `listPerson` holds plain pointers to contestants owned by `m_contestants` and is
 * reordered by each sort, while the rows stay put and show whoever stands at their position. A
 * year turn changes the rivals, reads the player's money again, sorts and redraws. At the end of a
 * life `CheckAllRetireAge` leads through the rivals' remaining years to the question that
 * `EnsureRetire` answers by ending the game.
 */
#include "online/ranked/board/qualify_pk_msg.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/save/local_self_json_data.h"
#include "online/announce/location_by_ip.h"
#include "online/common/context.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/rival_tables.h"

namespace online {

namespace {

constexpr const char* kTransparent = "#00000000";
// Bounds in seconds of the pause after each row of the match show: a draw of 0.5 gives 0.1 + 0.2 *
// 0.5 = 0.2 s.
constexpr double kRowPauseMin = 0.1;
constexpr double kRowPauseMax = 0.3;
constexpr int kRankingTexts = 8;
constexpr int kDailyMissionBoardWinner = 1016;
constexpr const char* kCloseClip = "QualifyPKMsg_Close";

// Returns the first piece that is not empty, which is the text before the mark unless the location
// begins with it: with the mark "#", "AB#C" gives "AB" and "#C" gives "C".
std::string PieceBefore(const std::string& text, const std::string& mark) {
    for (const auto& piece : engine::Split(text, mark))
        if (!piece.empty()) return piece;
    return {};
}

}  // namespace

std::string PlayerProvince(const std::string& location) {
    if (location.empty()) return Tx("tx_code_QualifyingUnknowProvince");
    const std::string city = Tx("tx_code_QualifyingShi");
    const std::string province = Tx("tx_code_QualifyingSheng");
    const std::string district = Tx("tx_code_QualifyingQu");
    // An empty word must be skipped because a search for empty text succeeds in every string. The
    // city word is tried before the province word and decides where a location holds both.
    if (!city.empty() && location.find(city) != std::string::npos) return PieceBefore(location, city);
    if (!province.empty() && location.find(province) != std::string::npos) return PieceBefore(location, province);
    // Here the text is not cut at the word; its first two characters are taken.
    if (!district.empty() && location.find(district) != std::string::npos) return engine::Utf8Substr(location, 0, 2);
    return location;
}

QualifyPerson::QualifyPerson(engine::Node* parent) : engine::Panel(parent, "", false) {}

void QualifyPerson::Show(Contestant& shown) {
    // The row keeps a pointer, not a copy, so the contestant must outlive it or be replaced by
    // another `Show`.
    person = &shown;
    txRank.SetText(std::to_string(shown.rankNum));
    txName.SetText(shown.name);
    txProvince.SetText(shown.province);
    txRetiredYear.SetText(std::to_string(shown.retiredAge));
    txAsset.SetText(Money(shown.asset));
    // A row changes hands when the order changes, so both branches set both properties; otherwise
    // the player's look would stay on a row that now shows a rival.
    if (shown.tag_isPlayer) {
        bg.SetColor("");
        Set("isPlayer", true);
    } else {
        bg.SetColor(kTransparent);
        Set("isPlayer", false);
    }
}

QualifyPKMsg::QualifyPKMsg(engine::Node* parent) : engine::Panel(parent, "QualifyPKMsg") {
    for (auto* popup : {static_cast<engine::Node*>(&board), static_cast<engine::Node*>(&objIntrodution),
                        static_cast<engine::Node*>(&objEnsureRetireTab)}) {
        popup->SetLayer(engine::layer::kPopup);
        popup->SetModal(true);
    }
    // The last rival's retirement asks over the board, which stays open under the question.
    objEnsureRetireTab.SetLayer(engine::layer::kPopupOver);
    Caption(board, "tx_ui_qualifyBoardTitle");
    Caption(objLoading, "tx_ui_qualifyMatching");
    Caption(objBtnOk, "tx_ui_qualifyBoardOk");
    Caption(objBtnNextYear, "tx_ui_qualifyBoardNextYear");
    Caption(btnCloseIntrodution, "tx_ui_qualifyIntroduceOk");
    txEnsureRetire.SetText(Tx("tx_ui_qualifyEnsureRetire"));
    Caption(btnEnsureRetire, "tx_ui_qualifyEnsureRetireOk");
    board.Set("ageLabel", Tx("tx_ui_qualifyBoardAge"));
    btnBgBt.onClick.Add([this] { Close(); });
    objBtnOk.onClick.Add([this] { Close(); });
    objBtnNextYear.onClick.Add([this] { NextYearForNPC(); });
    btnCloseIntrodution.onClick.Add([this] {
        Play(SoundType::Close);
        objIntrodution.SetActive(false);
    });
    btnEnsureRetire.onClick.Add([this] { EnsureRetire(); });
    ani.onFinished.Add([this](const std::string& clip) {
        // The board is hidden only when its closing clip has ended; the end of the opening clip
        // passes through here too and must not hide it.
        if (clip == kCloseClip) board.SetActive(false);
    });
}

// The player's entry is copied from the save and the hero, a rival's is made up and given numbers
// from the current level's row. Without such a row a rival keeps the numbers it already had.
void QualifyPKMsg::InitContestant(Contestant& contestant) {
    auto& hero = Hero();
    contestant.curAge = Run().year;
    if (contestant.tag_isPlayer) {
        contestant.name = Save().name;
        contestant.province = PlayerProvince(LocationByIP::currentLocation);
        contestant.retiredAge = hero.year_Max;
        contestant.asset = hero.GetTotalMoney();
        return;
    }
    // Contestants are used again by the next `Init`, so the mark of an earlier life has to be
    // cleared.
    contestant.tag_addExRushValue = false;
    contestant.name = NetName();
    contestant.province = ProvinceName();
    if (const auto* row = QualifyCtrl::Instance().CurrentRivalRow())
        ImportCoefficient(contestant, *row, engine::Runtime::Current().Rng());
}

void QualifyPKMsg::Init() {
    objBtnNextYear.SetActive(false);
    tag_allowNextYearForRetire = false;
    objLoading.SetActive(true);
    objBtnOk.SetActive(false);
    btnBgBt.SetInteractable(true);
    objEnsureRetireTab.SetActive(false);
    m_mission1016 = false;
    QualifyingAge = Run().year;
    txAge.SetText(std::to_string(QualifyingAge));
    if (!tag_init) {
        tag_init = true;
        tfContent.Clear();
        m_contestants.clear();
        // The bound is inclusive: `kRivals` rivals and one more contestant, the last, who becomes
        // the player. A row is added for each, so rows and contestants stay equal in number.
        for (int i = 0; i <= kRivals; ++i) {
            m_contestants.push_back(std::make_unique<Contestant>());
            tfContent.Add();
        }
        m_contestants.back()->tag_isPlayer = true;
        playerPerson = m_contestants.back().get();
    }
    // Rivals are drawn anew, in their order, and the player stands last before the first sort.
    listPerson.clear();
    for (auto& contestant : m_contestants)
        if (!contestant->tag_isPlayer) listPerson.push_back(contestant.get());
    listPerson.push_back(playerPerson);
    for (auto* contestant : listPerson) InitContestant(*contestant);
    // The rows are filled now and then hidden, so `MatchRival` only has to switch them on one by
    // one.
    OrderAndShow();
    HidePerson();
    board.SetActive(true);
    // The board itself is active but its backgrounds are off until `ShowMatch` brings them in.
    objBgBt.SetActive(false);
    objBg.SetActive(false);
    auto& ranked = QualifyCtrl::Instance();
    if (ranked.curLv && ranked.curLv->fatherLevel) {
        const auto& tier = *ranked.curLv->fatherLevel;
        imgTabTitle.SetSprite(Img(tier.iconTabTitle));
        imgTabLU.SetSprite(Img(tier.iconTabLU));
        imgTabLD.SetSprite(Img(tier.iconTabLD));
        imgTabRU.SetSprite(Img(tier.iconTabRU));
        imgTabRD.SetSprite(Img(tier.iconTabRD));
    }
}

void QualifyPKMsg::ShowMatch() { engine::Runtime::Current().Routines().Start(*this, MatchRival(), "rival match"); }

// Runs across frames: after a first pause the rows appear one at a time, and the OK button comes
// only after the last.
engine::Routine QualifyPKMsg::MatchRival() {
    Play(SoundType::QualifyingLoading);
    objBgBt.SetActive(true);
    objBg.SetActive(true);
    objLoading.SetActive(true);
    co_await engine::Seconds{kMatchPause};
    for (std::size_t i = 0; i < tfContent.Size(); ++i) {
        tfContent[i].SetActive(true);
        // Only the show's rhythm: drawn from the motion generator, so it never shifts the rules' draws.
        co_await engine::Seconds{kRowPauseMin +
                                 (kRowPauseMax - kRowPauseMin) * engine::Runtime::Current().MotionRng().Unit()};
    }
    Stop(SoundType::QualifyingLoading);
    Play(SoundType::Achievement);
    objLoading.SetActive(false);
    objBtnOk.SetActive(true);
}

// The board holds a copy of the hero's money, which goes stale as the life goes on; it must be
// refreshed before a sort.
void QualifyPKMsg::UpdatePlayerAsset() {
    if (playerPerson) playerPerson->asset = Hero().GetTotalMoney();
}

void QualifyPKMsg::ShowRows(const std::vector<Contestant*>& changed) {
    for (std::size_t i = 0; i < listPerson.size() && i < tfContent.Size(); ++i) {
        auto& row = tfContent[i];
        row.Show(*listPerson[i]);
        if (listPerson[i]->tag_isPlayer) {
            SetPlayerRanking(listPerson[i]->rankNum);
            // `Show` has just written the `retiredAge` copied in `Init`; the hero's present limit
            // replaces it, so this must come after `Show`.
            row.txRetiredYear.SetText(std::to_string(static_cast<int>(Hero().year_Max)));
        }
        // Only contestants whose assets moved play the clip, and only while the board can be seen.
        if (board.IsShown() && std::ranges::find(changed, listPerson[i]) != changed.end())
            row.ani.Play("QualifyPerson_AssetBig");
    }
}

void QualifyPKMsg::OrderAndShow() {
    // Taken before the refresh overwrites it; it is the only way to tell whether the player's
    // money moved.
    const double before = playerPerson ? playerPerson->asset : 0;
    UpdatePlayerAsset();
    std::vector<Contestant*> changed;
    if (playerPerson && playerPerson->asset != before) changed.push_back(playerPerson);
    SortByAssets(listPerson);
    ShowRows(changed);
}

void QualifyPKMsg::OrderAndShowNoFullGame() {
    UpdatePlayerAsset();
    // The player is taken out so that the rivals are sorted among themselves, then put last
    // whatever their assets. The place is set after the sort, so the sort cannot replace it. The
    // player must exist, so `Init` has to have run.
    std::erase(listPerson, playerPerson);
    SortByAssets(listPerson);
    listPerson.push_back(playerPerson);
    playerPerson->rankNum = QualifyCtrl::Instance().EscapePlace();
    ShowRows({});
}

void QualifyPKMsg::NextYear() {
    // The mark holds good for one call: the order is refreshed, but neither the shown age nor the
    // rivals move on.
    if (tag_keepAge) {
        tag_keepAge = false;
        OrderAndShow();
        return;
    }
    QualifyingAge += 1;
    txAge.SetText(std::to_string(QualifyingAge));
    std::vector<Contestant*> changed;
    const double exRushFrom = static_cast<double>(QualifyCtrl::Instance().AddExRushValueStandard);
    // The rivals draw from the rules' generator in the order of the last sort, so sorting before
    // this loop would give them different draws.
    for (auto* contestant : listPerson) {
        if (contestant->tag_isPlayer) continue;
        if (RivalYear(*contestant, exRushFrom, engine::Runtime::Current().Rng())) changed.push_back(contestant);
    }
    const double before = playerPerson->asset;
    UpdatePlayerAsset();
    if (playerPerson->asset != before) changed.push_back(playerPerson);
    SortByAssets(listPerson);
    ShowRows(changed);
}

bool QualifyPKMsg::CheckAllRetireAge() {
    UpdatePlayerAsset();
    const bool allRetired = std::ranges::all_of(
        listPerson, [](const Contestant* c) { return c->tag_isPlayer || c->curAge >= c->retiredAge; });
    // The first call after `Init` only opens the board, locks the tap on the background and swaps
    // OK for the next-year button. It reports whether all have retired but does not yet ask the
    // player.
    if (!tag_allowNextYearForRetire) {
        btnBgBt.SetInteractable(false);
        OrderAndShow();
        ShowMsg();
        objBtnNextYear.SetActive(true);
        objBtnOk.SetActive(false);
        tag_allowNextYearForRetire = true;
        return allRetired;
    }
    // The answer was taken before this year turns, so the year in which the last rival retires
    // still returns false; the next call brings up the question.
    if (!allRetired) {
        NextYear();
        return false;
    }
    objEnsureRetireTab.SetActive(true);
    // Counted once per `Init`, even if the question is opened again.
    if (playerPerson->rankNum == 1 && !m_mission1016) {
        m_mission1016 = true;
        if (auto* game = GameHub()) game->DailyMissionExecute(kDailyMissionBoardWinner, 0, false);
    }
    return true;
}

void QualifyPKMsg::EnsureRetire() {
    Play(SoundType::Click);
    objEnsureRetireTab.SetActive(false);
    board.SetActive(false);
    // The confirmation ends the life itself: the year turn would offer the extension again instead.
    if (auto* game = GameHub()) game->GameOver();
}

void QualifyPKMsg::Open() {
    Play(SoundType::Click);
    ShowMsg();
}

void QualifyPKMsg::ShowMsg() {
    board.SetActive(true);
    objBgBt.SetActive(true);
    objBg.SetActive(true);
    for (std::size_t i = 0; i < tfContent.Size(); ++i) tfContent[i].SetActive(true);
    ani.Play("QualifyPKMsg_Open");
}

// Shows the board without the opening clip and leaves the backgrounds as they are.
void QualifyPKMsg::ShowMsg_Default() {
    board.SetActive(true);
    for (std::size_t i = 0; i < tfContent.Size(); ++i) tfContent[i].SetActive(true);
}

void QualifyPKMsg::Close() {
    Play(SoundType::Close);
    // The first close also brings up the introduction, with the starting money from the rival row,
    // or 0 without one; the board closes all the same.
    if (tag_firstIn) {
        tag_firstIn = false;
        const auto* row = QualifyCtrl::Instance().CurrentRivalRow();
        txIntrodution.SetText(TxF("tx_ui_introduce_qualify", {Money(row ? row->initMoneyCoefficient : 0)}));
        objIntrodution.SetActive(true);
    }
    HideMsg();
}

void QualifyPKMsg::HideMsg() {
    // A tap while the board closes lets that close run on: starting it again at every tap would keep the
    // board up for as long as the taps come.
    if (ani.IsPlaying(kCloseClip)) return;
    Play(SoundType::Click);
    ani.Play(kCloseClip);
    // If the clip did not start, its end would never be reported and the board would stay up, so
    // it is hidden at once.
    if (!ani.IsPlaying()) board.SetActive(false);
}

void QualifyPKMsg::HidePerson() {
    for (std::size_t i = 0; i < tfContent.Size(); ++i) tfContent[i].SetActive(false);
}

void QualifyPKMsg::SetPlayerRanking(int ranking) {
    // Texts exist for places 1 to 8: place 3 looks up "tx_code_QualifyingCurRanking3", and a place
    // outside the range clears the tip.
    txMsgTip.SetText(ranking >= 1 && ranking <= kRankingTexts
                         ? Tx("tx_code_QualifyingCurRanking" + std::to_string(ranking))
                         : std::string());
}

}  // namespace online
