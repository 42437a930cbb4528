// The rival board of a ranked life: the player and seven rivals ranked by assets. It opens as the
// matchmaking show at the life's start, can be opened from the life screen at any time, grows the rivals
// at each year turn, and after the player's retirement runs the rivals' remaining years until all have
// retired; the final order is the finishing place of the settlement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "online/ranked/contestant.h"

namespace online {

/// One row of the board; it shows a contestant.
class QualifyPerson : public engine::Panel {
public:
    explicit QualifyPerson(engine::Node* parent);

    /// The contestant shown.
    Contestant* person = nullptr;

    engine::Animator ani{this, "ani"};
    engine::Image bg{this, "bg"};
    engine::Label txRank{this, "txRank"};
    engine::Label txName{this, "txName"};
    engine::Label txProvince{this, "txProvince"};
    engine::Label txRetiredYear{this, "txRetiredYear"};
    engine::Label txAsset{this, "txAsset"};

    void Show(Contestant& shown);
};

class QualifyPKMsg : public engine::Panel {
public:
    explicit QualifyPKMsg(engine::Node* parent);

    static constexpr int kRivals = 7;
    static constexpr double kMatchPause = 0.7;

    bool tag_firstIn = true;
    /// The next year turn keeps the age (heirloom skill 4002).
    bool tag_keepAge = false;

    /// The board proper; the introduction and the retirement confirmation are popups of their own.
    engine::Panel board{this, "board", false};
    engine::Button btnBgBt{&board, "btnBgBt"};
    engine::Panel objBgBt{&board, "objBgBt", false};
    engine::Panel objBg{&board, "objBg", false};
    engine::Animator ani{&board, "ani"};
    engine::Image imgTabTitle{&board, "imgTabTitle"};
    engine::Image imgTabLU{&board, "imgTabLU"};
    engine::Image imgTabLD{&board, "imgTabLD"};
    engine::Image imgTabRU{&board, "imgTabRU"};
    engine::Image imgTabRD{&board, "imgTabRD"};
    engine::Label txAge{&board, "txAge"};
    engine::List<QualifyPerson> tfContent{&board, "tfContent"};
    engine::Label txMsgTip{&board, "txMsgTip"};
    engine::Panel objLoading{&board, "objLoading", false};
    engine::Button objBtnOk{&board, "objBtnOk", false};
    engine::Button objBtnNextYear{&board, "objBtnNextYear", false};

    engine::Panel objIntrodution{this, "objIntrodution", false};
    engine::Label txIntrodution{&objIntrodution, "txIntrodution"};
    engine::Button btnCloseIntrodution{&objIntrodution, "btnCloseIntrodution"};

    engine::Panel objEnsureRetireTab{this, "objEnsureRetireTab", false};
    engine::Label txEnsureRetire{&objEnsureRetireTab, "txEnsureRetire"};
    engine::Button btnEnsureRetire{&objEnsureRetireTab, "btnEnsureRetire"};

    bool tag_init = false;
    int QualifyingAge = 0;
    /// The eight contestants in board order after each sort.
    std::vector<Contestant*> listPerson;
    Contestant* playerPerson = nullptr;
    bool tag_allowNextYearForRetire = false;

    /// Builds or resets the eight contestants, sorts, and shows the board without its backgrounds.
    void Init();
    void ShowMatch();
    /// The rivals' year at the end of a year turn.
    void NextYear();
    /// Retirement mode; gives whether every rival has retired.
    bool CheckAllRetireAge();
    void NextYearForNPC() { CheckAllRetireAge(); }
    void OrderAndShow();
    /// As OrderAndShow, but the player takes the escape place and the last position.
    void OrderAndShowNoFullGame();
    void Open();
    void ShowMsg();
    void Close();
    void HideMsg();
    void ShowMsg_Default();
    void HidePerson();
    void SetPlayerRanking(int ranking);
    const std::vector<Contestant*>& GetMsgPersons() const { return listPerson; }
    Contestant* GetPlayerPerson() const { return playerPerson; }

    /// The player's row is refreshed from the hero's total assets.
    void UpdatePlayerAsset();

private:
    engine::Routine MatchRival();
    void InitContestant(Contestant& contestant);
    void ShowRows(const std::vector<Contestant*>& changed);
    void EnsureRetire();

    std::vector<std::unique_ptr<Contestant>> m_contestants;
    /// Daily mission 1016 is credited once a life.
    bool m_mission1016 = false;
};

/// The player's province from a location text: the part before 市, else before 省, the first two
/// characters when it names a 区, else the text itself; the unknown-province text for an empty one.
std::string PlayerProvince(const std::string& location);

}  // namespace online
