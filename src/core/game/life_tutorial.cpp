#include "core/game/life_tutorial.h"

#include <string>
#include <vector>

#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/links/links.h"
#include "core/scenes/game_scene.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_choose.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_data.h"
#include "economy/industry/industry_land.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_pack.h"
#include "foundation/guide/guid_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"

namespace core {
namespace {

/// The rows of a list that a step lifts at most (a plot, a stack, a house, a candidate).
constexpr std::size_t kMostRows = 16;
constexpr const char* kStepKey = "tx_guide_life_";

using Find = std::function<engine::Node*()>;

GameCtrl* Hub() { return GameCtrl::instance.get(); }

NormalLifeTabs* Tabs() {
    auto* hub = Hub();
    return hub ? static_cast<NormalLifeTabs*>(hub->m_systemController) : nullptr;
}

/// A node of the scene by its path, for panels of features that core does not include.
Find ByPath(std::string path) {
    return [path] {
        auto* hub = Hub();
        return hub && hub->Root() ? hub->Root()->Find(path) : nullptr;
    };
}

std::string StepKey(int index) { return kStepKey + std::string(index < 10 ? "0" : "") + std::to_string(index); }

class Steps {
public:
    explicit Steps(GuidCtrl& ctrl) : m_ctrl(ctrl) {}

    /// A step that lifts `targets`, and `routes` that lead to them.
    GuidStepPanel& Add(std::initializer_list<Find> targets, std::initializer_list<Find> routes = {}) {
        GuidStepPanel& step = m_ctrl.AddStep(StepKey(static_cast<int>(m_ctrl.guid_list.size())));
        for (const Find& find : targets) step.m_targetCanvas.canvas_list.emplace_back(find);
        for (const Find& find : routes) step.m_targetCanvas.canvas_list.emplace_back(find, true);
        return step;
    }
    /// Every row of a list, by a finder of its i-th row's button.
    static void AddRows(GuidStepPanel& step, const std::function<engine::Node*(std::size_t)>& row) {
        for (std::size_t i = 0; i < kMostRows; ++i)
            step.m_targetCanvas.canvas_list.emplace_back([row, i] { return row(i); });
    }

private:
    GuidCtrl& m_ctrl;
};

engine::Node* MarketTab() { return Tabs() ? &Tabs()->tabMarket : nullptr; }
engine::Node* CompanyTab() { return Tabs() ? &Tabs()->tabCompany : nullptr; }
engine::Node* FamilyTab() { return Tabs() ? &Tabs()->tabFere : nullptr; }
engine::Node* PastimesTab() { return Tabs() ? &Tabs()->tabEntertain : nullptr; }

engine::Node* TutorialGoods() {
    auto* hub = Hub();
    if (!hub || !hub->goodsShop) return nullptr;
    for (auto* row : hub->goodsShop->GetMShopItems())
        if (row->data && row->data->ID == economy::GoodsShop::kTutorialFirst) return &row->btn;
    return nullptr;
}

economy::IndustryCtrl* Board() { return Hub() ? Hub()->industryCtrl : nullptr; }

engine::Node* LandTile() {
    auto* board = Board();
    return board && board->curLand() ? &board->curLand()->unlock_btn : nullptr;
}

engine::Node* PlotButton(std::size_t i) {
    auto* board = Board();
    return board && i < board->tf_Content.Size() ? &board->tf_Content[i].btnChoose : nullptr;
}

/// The chooser's entry of an industry that opens in the year it is built: the year-start summary then
/// has its line, and the summary is a step of the chain.
engine::Node* InstantIndustry() {
    auto* board = Board();
    if (!board) return nullptr;
    for (auto* item : board->m_Choose_ctrl.m_Choose_Item)
        if (item->m_data.buildTime == 0) return &item->choose_Btn;
    return nullptr;
}

engine::Node* StackButton(std::size_t i) {
    auto* hub = Hub();
    if (!hub || !hub->goodsPack || i >= hub->goodsPack->packItem_list.size()) return nullptr;
    return &hub->goodsPack->packItem_list[i]->btn;
}

engine::Node* HouseRowButton(std::size_t i) {
    auto* hub = Hub();
    if (!hub || !hub->houseCtrl || i >= hub->houseCtrl->houseUpdate.tfContent.Size()) return nullptr;
    return &hub->houseCtrl->houseUpdate.tfContent[i].btnUpgrade;
}

/// The houses' carousel, so that its arrows and drags bring the other houses into the middle.
engine::Node* HouseCarousel() {
    auto* hub = Hub();
    return hub && hub->houseCtrl ? &hub->houseCtrl->houseUpdate.carousel : nullptr;
}

engine::Node* CandidateButton(std::size_t i) {
    engine::Node* list = ByPath("EntertainCtrl/DateCtrl/tfContent")();
    if (!list) return nullptr;
    std::size_t row = 0;
    for (engine::Node* child : list->Children())
        if (row++ == i) return child->Find("btn");
    return nullptr;
}

template <class Member>
Find HubPart(Member member) {
    return [member]() -> engine::Node* {
        auto* hub = Hub();
        return hub ? member(*hub) : nullptr;
    };
}

void AddSteps(GuidCtrl& guide, GameScene& scene) {
    Steps steps(guide);
    // 0: the introduction; its button closes it and lets the message chain run, undimmed.
    auto& intro = steps.Add({});
    intro.alwaysNext = true;
    intro.tag_ownFereImg = true;
    intro.btnNext.Set("text", Util::ToLanguageText("tx_guide_life_begin"));
    intro.btnNext.onClick.Set([&guide] { guide.CloseIntrduce(); });
    // 1-2: buy the cheap goods.
    steps.Add({TutorialGoods}, {MarketTab});
    steps.Add({HubPart([](GameCtrl& h) -> engine::Node* { return h.goodsBuy ? &h.goodsBuy->buy_Btn : nullptr; }),
               HubPart([](GameCtrl& h) -> engine::Node* { return h.goodsBuy ? &h.goodsBuy->slider_UI : nullptr; }),
               HubPart([](GameCtrl& h) -> engine::Node* { return h.goodsBuy ? &h.goodsBuy->input_UI : nullptr; })});
    // 3: a tab press does not move the chain on, so the step has its own button.
    steps.Add({CompanyTab}).alwaysNext = true;
    // 4-8: land, a plot and an industry that opens at once.
    steps.Add({LandTile}, {CompanyTab});
    steps.Add({HubPart([](GameCtrl& h) -> engine::Node* {
        return h.industryCtrl ? &h.industryCtrl->m_BuyLand_ctrl.btnBuy : nullptr;
    })});
    Steps::AddRows(steps.Add({}, {CompanyTab}), PlotButton);
    steps.Add({InstantIndustry});
    steps.Add({HubPart([](GameCtrl& h) -> engine::Node* {
        return h.industryCtrl ? &h.industryCtrl->m_Choose_ctrl.btnBuild : nullptr;
    })});
    // 9-10: the first year turn, and its summary, which is read undimmed.
    steps.Add({HubPart([](GameCtrl& h) -> engine::Node* { return &h.btnNextYear; })});
    steps.Add({[&scene]() -> engine::Node* { return &scene.summary.btnClose; }}).ifNeedBg = false;
    // 11-12: the market news closes without moving on, so it shares a step with the tap on a stack.
    auto& sell = steps.Add({}, {[&scene]() -> engine::Node* { return &scene.hints.objGoodsMsg.btnClose; }, MarketTab});
    Steps::AddRows(sell, StackButton);
    steps.Add({HubPart([](GameCtrl& h) -> engine::Node* { return h.goodsSeal ? &h.goodsSeal->sell_Btn : nullptr; }),
               HubPart([](GameCtrl& h) -> engine::Node* { return h.goodsSeal ? &h.goodsSeal->slider_UI : nullptr; }),
               HubPart([](GameCtrl& h) -> engine::Node* { return h.goodsSeal ? &h.goodsSeal->input_UI : nullptr; })});
    // 13-15: the family panel, the house upgrades and a house.
    steps.Add({FamilyTab});
    steps.Add({HubPart([](GameCtrl& h) -> engine::Node* { return h.houseCtrl ? &h.houseCtrl->btnUpgrade : nullptr; })},
              {ByPath("FamilyCtrl/tabCtrl_Normal_redPoint/tabHouse")});
    // A house asks before it is bought, so its question's buy button stands lifted beside the houses.
    Steps::AddRows(steps.Add({HubPart([](GameCtrl& h) -> engine::Node* {
                                 return h.houseCtrl ? &h.houseCtrl->houseUpdate.ask.btnBuy : nullptr;
                             })},
                             {HouseCarousel}),
                   HouseRowButton);
    // 16-17: the dating panel, reached through the pastimes screen, and a candidate.
    auto& dating = steps.Add({ByPath("EntertainCtrl/btnDate")}, {PastimesTab});
    dating.tag_changeFereWord = true;
    dating.tag_ownFereImg = true;
    auto& candidate = steps.Add({});
    Steps::AddRows(candidate, CandidateButton);
    candidate.tag_changeFereWord = true;
    // The candidates fill the panel from its top, where the bubble stands; it stands at the foot instead.
    candidate.Set("bubbleLow", true);
    // 18: the closing words; 19 is never shown.
    auto& closing = steps.Add({});
    closing.alwaysNext = true;
    closing.ifNeedPhoto = true;
    steps.Add({});
    guide.ignoreCount = 1;
}

void WireHooks(GuidCtrl& guide, GameScene& scene) {
    guide.hooks.showCompanyTab = [] {
        if (auto* tabs = Tabs()) tabs->ShowTargetTab(TabType_Normal::Company);
    };
    guide.hooks.showMaskMessage = [&scene] { scene.hints.ShowMaskMessage(); };
    guide.hooks.showHintText = [&scene] { scene.hints.ShowHintText(); };
    guide.hooks.firstPartnerMale = [] { return links::FirstPartnerMale(); };
    guide.hooks.firstPartnerHalfIcon = [] { return links::FirstPartnerHalfIcon(); };
    guide.hooks.markEntertainGuid = [] { links::MarkEntertainGuid(); };
}

}  // namespace

void AddLifeTutorial(GameScene& scene) {
    auto& guide = scene.Add<GuidCtrl>(&scene);
    guide.OpenGuid = true;
    guide.TestGuid = false;
    scene.hub.m_GuidCtrl = &guide;
    AddSteps(guide, scene);
    WireHooks(guide, scene);
}

}  // namespace core
