// The scenario rank window of both scenes. Its result view ends a scenario life: the result title, the
// season's talent-point reward (paid once a life), the best record, the report and the season's list.
// Its view-only list shows a season's list without a score. Each view takes only the reply of the season
// it is waiting for.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/shared_enums.h"
#include "engine/widgets.h"
#include "online/link/i_recieve_from_server.h"
#include "online/ranklist/rank_request.h"

namespace online {

using core::Drama_Season;

struct NationalItemMsg;
class DramaRanklistView;

inline constexpr int kScenarioListSeasons = 7;

class DramaRanklistItem : public engine::Panel {
public:
    explicit DramaRanklistItem(engine::Node* parent);

    engine::Image bg{this, "bg"};
    engine::Label txNum{this, "txNum"};
    engine::Label txProvince{this, "txProvince"};
    engine::Label txName{this, "txName"};
    engine::Label txValue{this, "txValue"};
    std::array<std::string, 4> spBg{"rank/row_1", "rank/row_2", "rank/row_3", "rank/row_4"};

    void Init(const NationalItemMsg& pMsgData, int pUserNo);
};

/// Hears one season's reply name for a view.
class SeasonEar final : public IRecieveFromServer {
public:
    SeasonEar(DramaRanklistView& view, Drama_Season season) : m_view(view), m_season(season) {}
    void OnRecieve(const std::string& funcbody) override;

private:
    DramaRanklistView& m_view;
    Drama_Season m_season;
};

/// What both views share: the season's list, registered under every season's reply name.
class DramaRanklistView : public RankRequestView {
public:
    DramaRanklistView(engine::Node* parent, std::string name);
    ~DramaRanklistView() override;

    engine::Panel objBg{this, "objBg", false};
    engine::List<DramaRanklistItem> tfContent{&objBg, "tfContent"};
    Drama_Season curSeason = Drama_Season::None;

    /// A season's reply; taken only while this view waits for that season.
    void OnSeasonReply(Drama_Season season, const std::string& body);
    /// Opening another season replaces a request in flight.
    void AskFor(Drama_Season season);

protected:
    bool AlreadyLoaded() const override;
    void ClearRows() override;
    std::string RequestName() const override;
    void FillRows(const RankingListNationalData& data) override;
    void SetLoaded() override;
    void LogRejected(const std::string& body) const override;
    virtual Drama_Season& LoadFlag() const = 0;

private:
    std::vector<std::unique_ptr<SeasonEar>> m_ears;
    Drama_Season m_waitingFor = Drama_Season::None;
};

class DramaRanklistHasReward : public DramaRanklistView {
public:
    explicit DramaRanklistHasReward(engine::Node* parent);

    engine::Image icon{&objBg, "icon"};
    engine::Label txResultTitle{&objBg, "txResultTitle"};
    engine::Label txPlayerReward{&objBg, "txPlayerReward"};
    engine::Button btnGameover{&objBg, "btnGameover"};
    bool tag_leaveEarly = false;
    double defaultTalentPoint = 0;

    void Show(Drama_Season season, bool leaveEarly);
    void Gameover();
    /// The reward shown, and the scenario popup when it is not 0.
    void ShowGetTalentPointTab(double num);

protected:
    MessageBody RequestBody() const override;
    Drama_Season& LoadFlag() const override;

private:
    std::string GetRewardWord();
    std::string ResultTitle() const;
    /// The reward text of this life, worked out and paid at the first opening.
    std::string m_rewardWord;
    bool m_paid = false;
};

class DramaRanklistNoReward : public DramaRanklistView {
public:
    explicit DramaRanklistNoReward(engine::Node* parent);

    engine::Button btnClose{&objBg, "btnClose"};
    void Show(Drama_Season season);

protected:
    MessageBody RequestBody() const override;
    Drama_Season& LoadFlag() const override;
};

class DramaRanklistCtrl : public engine::Panel {
public:
    explicit DramaRanklistCtrl(engine::Node* parent);

    /// The window of the current scene; each scene has one.
    static inline engine::Ref<DramaRanklistCtrl> instance;

    engine::Panel window{this, "window", false};
    DramaRanklistHasReward dramaRanklistHasReward{&window};
    DramaRanklistNoReward dramaRanklistNoReward{&window};
    engine::Label txRewardType_hasReward{&dramaRanklistHasReward.objBg, "txRewardType_hasReward"};
    engine::Label txRewardType_noReward{&dramaRanklistNoReward.objBg, "txRewardType_noReward"};
    Drama_Season curSeason = Drama_Season::None;

    void ShowTab_HasReward(Drama_Season drama_Season, bool tag_leaveEarly);
    void ShowTab_NoReward(Drama_Season drama_Season);
    void Close();

private:
    void Open(Drama_Season season);
};

/// The score of the current scenario life: S1 the age, S2 the luck total, S3 and S4 the total assets.
double ScenarioScore(Drama_Season season);

/// The reward of a score by the season's table rows: S3 scans from the first row for a score at or below
/// the border, the others from the last row for a score at or above it; a reward of 0 ends the scan.
std::optional<double> ScenarioReward(Drama_Season season, double score);

}  // namespace online
