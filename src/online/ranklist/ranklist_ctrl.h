// The rank-list window of both scenes: the national list of every result and the list of the last
// season, one tab each. Each tab asks the server once per scene visit.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/widgets.h"
#include "foundation/tabs/tab_ctrl_normal.h"
#include "online/link/i_recieve_from_server.h"
#include "online/ranklist/rank_request.h"

namespace online {

struct NationalItemMsg;

/// One row of a list.
class RanklistItem : public engine::Panel {
public:
    explicit RanklistItem(engine::Node* parent);

    engine::Image bg{this, "bg"};
    engine::Label txNum{this, "txNum"};
    engine::Label txProvince{this, "txProvince"};
    engine::Label txName{this, "txName"};
    engine::Label txMoney{this, "txMoney"};
    std::array<std::string, 4> spBg{"rank/row_1", "rank/row_2", "rank/row_3", "rank/row_4"};

    void Init(const NationalItemMsg& pMsgData, int pUserNo);
};

/// Shows a name of a list; the player's own in the highlight colour. A name came from a player: it is
/// always plain text, never markup.
void ShowListName(engine::Label& label, const std::string& name, bool own);

/// One tab: the national list or the last season's.
class RanklistTab : public RankRequestView, public IRecieveFromServer {
public:
    enum class Kind { National, Last };
    RanklistTab(engine::Node* parent, Kind kind);
    ~RanklistTab() override;

    engine::List<RanklistItem> tfContent{this, "tfContent"};
    engine::Label txPlayerNum{this, "txPlayerNum"};
    engine::Image bgPlayerNum{this, "bgPlayerNum"};

    void OnRecieve(const std::string& funcbody) override { HandleReply(funcbody); }
    /// Closing: the rows stay when they were shown in this scene visit, else the tab is ready to ask again.
    void Cancel();
    std::string ReplyName() const;

protected:
    bool AlreadyLoaded() const override;
    void ClearRows() override;
    std::string RequestName() const override;
    MessageBody RequestBody() const override;
    void FillRows(const RankingListNationalData& data) override;
    void SetLoaded() override;
    void LogRejected(const std::string& body) const override;

private:
    bool& LoadFlag() const;
    Kind m_kind;
};

class RanklistCtrl : public engine::Panel {
public:
    explicit RanklistCtrl(engine::Node* parent);

    engine::Panel window{this, "window", false};
    TabCtrl_Normal tabCtrl_Normal{&window, "tabCtrl_Normal"};
    TabBase_Normal tabNational{&tabCtrl_Normal, "tabNational", TabType_Normal::Top_National};
    TabBase_Normal tabLast{&tabCtrl_Normal, "tabLast", TabType_Normal::Top_Last};
    RanklistTab ranklistNational{&window, RanklistTab::Kind::National};
    RanklistTab ranklistLast{&window, RanklistTab::Kind::Last};
    engine::Button btnClose{&window, "btnClose"};

    /// Shows the window on its first tab and asks both lists.
    void Show();
    void ReciveInf();
    void Close();
};

}  // namespace online
