#include "core/game/life_tabs.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "engine/log.h"
#include "events/scenarios/drama_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"

namespace core {
namespace {

const TabPages kMarketPages{"GoodsShop", "GoodsPack"};
const TabPages kCompanyPages{"IndustryCtrl"};
// The house stands at the head of the family tab, with the family panel below it.
const TabPages kFamilyPages{"HouseCtrl", "FamilyCtrl"};
const TabPages kClubPages{"bbc_Ctrl"};
const TabPages kBankPages{"BankCtrl"};
const TabPages kArmyPages{"armyCtrl"};
// The pastimes screen opens over the page of the current tab rather than as a page of its own.
const TabPages kNoPages{};

std::vector<engine::Ref<engine::Node>> FindPages(engine::Node& scene, const std::vector<std::string>& names) {
    std::vector<engine::Ref<engine::Node>> found;
    for (const std::string& name : names) {
        if (engine::Node* page = scene.Find(name)) {
            found.emplace_back(page);
        } else {
            engine::Log().error("生涯界面的页 {} 不在场景中", name);
        }
    }
    return found;
}

void WireGates() {
    auto& gates = TabGates::Instance();
    gates.totalMoney = [] { return Player::Instance().GetTotalMoney(); };
    gates.openBankLimit = [] { return GameDataController::Instance().openBankLimit; };
    gates.openBBC = []() -> bool& {
        static bool outsideLife = false;
        auto* hub = GameCtrl::instance.get();
        return hub ? hub->openBBC : outsideLife;
    };
    gates.armyBanned = [] {
        auto* hub = GameCtrl::instance.get();
        return hub && hub->dramaCtrl && hub->dramaCtrl->tag_s3_banArmy;
    };
    gates.showHint = [](const std::string& text, SoundType sound) {
        auto* hub = GameCtrl::instance.get();
        if (!hub || !hub->hintCtrl) return;
        hub->hintCtrl->ShowOtherInformEventHint(text, sound, true, HintType_GameOther::Common);
        hub->hintCtrl->ShowHintText();
    };
}

}  // namespace

template <class Base>
void LifeTab<Base>::Init(TabCtrl_Normal* p_ctrl) {
    Base::Init(p_ctrl);
    label.SetText(Util::ToLanguageText(m_captionKey));
    // The pages are looked up now rather than when the tab is made: the group is built before the
    // features that own them, and first shows once every feature is in the scene.
    engine::Node* scene = this->Root();
    m_found = FindPages(*scene, m_pages);
}

bool PastimesTab::ShowCondition(TabBase_Normal* /*targetTab*/) {
    if (auto* hub = GameCtrl::instance.get()) hub->OpenEntertainment();
    return false;
}

NormalLifeTabs::NormalLifeTabs(engine::Node* parent)
    : TabCtrl_Normal(parent, "tabs_01"),
      tabMarket(this, "tabMarket", TabType_Normal::Martket, "tx_ui_market", kMarketPages),
      tabCompany(this, "tabCompany", TabType_Normal::Company, "tx_ui_industryBoard", kCompanyPages),
      tabFere(this, "tabFere", TabType_Normal::Fere, "tx_ui_house", kFamilyPages),
      tabEntertain(this, "tabEntertain", TabType_Normal::Entertain, "tx_ui_entertain", kNoPages) {
    btns = {&tabMarket, &tabCompany, &tabFere, &tabEntertain};
    // Opening the family tab opens the family panel the way its own button does, which moves the
    // tutorial on.
    tabFere.myEventDelegate.Add([] {
        if (auto* hub = GameCtrl::instance.get()) hub->OpenFamilyPanel();
    });
}

BusinessLifeTabs::BusinessLifeTabs(engine::Node* parent)
    : TabCtrl_Normal(parent, "tabs_02"),
      tabClub(this, "tabClub", TabType_Normal::Club, "tx_ui_businessPanel", kClubPages),
      tabBank(this, "tabBank", TabType_Normal::Bank, "tx_ui_bank", kBankPages),
      tabArmy(this, "tabArmy", TabType_Normal::Army, "tx_ui_armyName", kArmyPages) {
    btns = {&tabClub, &tabBank, &tabArmy};
}

void AddLifeTabs(GameScene& scene) {
    GameSysBtnCtrl& bars = scene.sysBtn;
    bars.tabs_01 = &scene.Add<NormalLifeTabs>(&bars.type_01);
    bars.tabs_02 = &scene.Add<BusinessLifeTabs>(&bars.type_02);
    scene.hub.m_systemController = bars.tabs_01;
    WireGates();
}

}  // namespace core

template class core::LifeTab<TabBase_Normal>;
template class core::LifeTab<core::PastimesTab>;
template class core::LifeTab<TabBase_Normal_Club>;
template class core::LifeTab<TabBase_Normal_Bank>;
template class core::LifeTab<TabBase_Normal_Army>;
