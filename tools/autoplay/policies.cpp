#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "autoplay/business.h"
#include "autoplay/estate.h"
#include "autoplay/family.h"
#include "autoplay/life_choice.h"
#include "autoplay/menu_round.h"
#include "autoplay/poetry.h"
#include "autoplay/policy.h"
#include "autoplay/season_play.h"
#include "autoplay/talents.h"
#include "autoplay/trading.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/buy_pack_room.h"
#include "economy/warehouse/goods_pack.h"
#include "progression/talent/talent_show.h"

namespace autoplay {
namespace {

/// Buttons that end what a popup says, in the order a reader would prefer them.
constexpr std::array<std::string_view, 13> kAnswers{
    "btnCloseIntrduce", "fere_btn", "btnRetireNow", "btnOk",          "objBtn_GetAtOnce", "btnNext", "Ok_Button",
    "Ok_Button_ACM",    "btnClose", "close_Btn",    "btnCloseDetial", "objBtn_Close",     "btnBgBt",
};

/// What the menu offers beside a new life.
constexpr std::array<std::string_view, 7> kMenuFeatures{
    "btnSignIn", "btnAchievement", "btnHeirloom", "btnSelfSummary", "btnArchive", "btnHook", "btnClan",
};

/// Whether a button's name reads like one that closes or confirms.
bool ReadsLikeAnAnswer(std::string_view name) {
    for (std::string_view word : {"Close", "close", "Ok", "OK", "ok", "Sure", "sure", "Yes", "Next", "Back", "Get"})
        if (name.find(word) != std::string_view::npos) return true;
    return false;
}

class Careful final : public Policy {
public:
    explicit Careful(std::uint64_t seed) : m_rng(seed) {}

    bool Step(Hands& hands) override {
        auto& runtime = hands.Runtime();
        const auto reach = Collect(runtime);
        if (reach.Empty()) return false;
        if (PassFirstStart(hands)) return true;
        // A video that pays for something is watched to its end, not skipped.
        if (FindTappable(runtime, "btnSkip") && FindShown(runtime, "StandInVideo")) {
            hands.Wait(1);
            return true;
        }
        // A name is asked for once, on the first start.
        for (auto* field : reach.fields)
            if (field->Text().empty()) return hands.Type(*field, "沈守拙");
        if (auto* lifted = LiftedToPress(reach.taps)) {
            m_lastLifted = engine::Ref<engine::Node>(lifted);
            return hands.Tap(*lifted);
        }
        if (m_season.Guard(hands)) return true;
        if (Family::PlaceChild(hands)) return true;
        for (auto name : kAnswers)
            if (auto* node = FindTappable(runtime, name)) return Answer(hands, *node);
        // The end screen: two taps complete the story at once.
        if (auto* screen = FindTappable(runtime, "btnScreen")) {
            hands.Tap(*screen);
            return hands.Tap(*screen);
        }
        if (auto* next = FindTappable(runtime, "btnNextYear")) {
            // Once a year, before it ends: sell what pays, then buy what is cheap.
            const int year = core::GameDataController::Instance().year;
            if (year != m_tradedYear) {
                m_tradedYear = year;
                m_trades = 0;
                m_tried.clear();
                m_estate.NewYear();
                m_business.NewYear();
                m_family.NewYear();
                m_poetry.NewYear();
                m_season.NewYear();
            }
            // Every few years the year's summary and the news are read.
            if (m_trades == 0 && year % 7 == 0 && m_readYear != year) {
                m_readYear = year;
                for (auto name : {"btnSummary", "objBBCBtn"})
                    if (auto* node = FindTappable(runtime, name)) return hands.Tap(*node);
            }
            if (m_trades < kTradesPerYear && Trade(hands, reach)) {
                ++m_trades;
                return true;
            }
            m_trades = kTradesPerYear;
            // A scenario is played by its own measure; what trade earned goes into land, industries, a house, the
            // bank, salt mines, the army, a family and poetry where they serve it.
            if (m_season.Step(hands)) return true;
            if (m_season.Invests() &&
                (m_estate.Step(hands) || m_business.Step(hands) || m_family.Step(hands) || m_poetry.Step(hands)))
                return true;
            if (!runtime.CanTap(*next)) return false;
            return hands.Tap(*next);
        }
        // Between lives the points a life earned are spent first.
        if (auto* menu = core::MainCtrl::instance.get(); menu && !m_spent) {
            const bool inHall = menu->talentShow && menu->talentShow->IsShown();
            const auto& process = core::MainCtrl::Process();
            const bool ready = process.hasLoad && !process.duringLoad && runtime.CanTap(menu->btnStart);
            if (inHall || ready) {
                if (m_talents.Step(hands)) return true;
                m_spent = true;
            }
        }
        if (FindTappable(runtime, "btnStart")) {
            if (m_spent && m_menuRound.Step(hands)) return true;
            // Between lives the menu's features are looked at once: each opens, and is read and closed.
            while (m_looked < kMenuFeatures.size())
                if (auto* feature = FindTappable(runtime, kMenuFeatures[m_looked++])) return hands.Tap(*feature);
            return m_lifeChoice.Start(hands);
        }
        for (auto* node : reach.taps)
            if (ReadsLikeAnAnswer(node->Name())) return hands.Tap(*node);
        // Something unknown wants an answer: any answer it allows.
        std::uniform_int_distribution<std::size_t> pick(0, reach.taps.size() - 1);
        if (!reach.taps.empty()) return hands.Tap(*reach.taps[pick(m_rng)]);
        return false;
    }

    void LifeStarted() override {
        m_tradedYear = m_roomYear = m_readYear = -1;
        m_looked = 0;
        m_spent = false;
        m_talents.Reset();
        m_menuRound.Reset();
    }

    bool ScenarioNext() const override { return m_lifeChoice.ScenarioNext(); }

private:
    /// Closes or confirms a popup. One still there after its answer is closing with a motion that another
    /// tap would start over: it is given a second.
    bool Answer(Hands& hands, engine::Node& node) {
        if (&node == m_lastAnswer && m_answerInputs == hands.Count()) hands.Wait(kClosingSeconds);
        m_lastAnswer = &node;
        const bool given = hands.Tap(node);
        m_answerInputs = hands.Count();
        return given;
    }

    /// The first start asks for consent and a real-name check: with the local compliance service, its
    /// made-up grown-up fills the form, and the agreement is ticked before it is sent.
    static bool PassFirstStart(Hands& hands) {
        auto& runtime = hands.Runtime();
        if (auto* agree = FindTappable(runtime, "agree_Btn")) return hands.Tap(*agree);
        auto* check = FindShown(runtime, "antiPanel");
        if (!check) return false;
        auto* name = dynamic_cast<engine::InputField*>(FindTappable(runtime, "name_InputField"));
        if (auto* standIn = FindTappable(runtime, "standInLine"); standIn && name && name->Text().empty())
            return hands.Tap(*standIn);
        auto* tick = dynamic_cast<engine::Toggle*>(FindTappable(runtime, "agreeToggle"));
        if (tick && !tick->IsOn()) return hands.Tap(*tick);
        if (auto* send = FindTappable(runtime, "ok_Button")) return hands.Tap(*send);
        return false;
    }

    /// Sells each stack that the market now pays more for than it cost, and buys goods whose price is low.
    bool Trade(Hands& hands, const Reachable& reach) {
        auto& runtime = hands.Runtime();
        if (m_roomYear != m_tradedYear) {
            m_roomYear = m_tradedYear;
            if (m_season.BuysRoom() && BuyRoom(hands)) return true;
        }
        if (m_season.OwnTrade()) return m_season.Trade(hands, reach);
        for (auto* node : reach.taps) {
            auto* row = LotOf(runtime, *node);
            if (!row) continue;
            if (row->GetData().GetCurrentPrice() <= row->item.GetPerPrice() || Tried(row->GetData())) continue;
            // Selling rebuilds the rows: the rest are sold next time.
            if (SellUnits(hands, *row)) return true;
        }
        for (auto* node : reach.taps) {
            auto* row = MarketRowOf(runtime, *node);
            if (!row) continue;
            if (row->GetData().goodsPriceState != economy::GoodsPriceState::Low || Tried(row->GetData())) continue;
            if (BuyMost(hands, *row)) return true;
        }
        return false;
    }

    /// Each goods is sold or bought once a year at most: what is left is what could not be.
    bool Tried(const economy::GoodsData& goods) {
        if (std::find(m_tried.begin(), m_tried.end(), &goods) != m_tried.end()) return true;
        m_tried.push_back(&goods);
        return false;
    }

    /// More warehouse room, when a hundred units of it cost little beside the money in hand.
    static bool BuyRoom(Hands& hands) {
        auto& runtime = hands.Runtime();
        auto* open = FindTappable(runtime, "btnBuyPackRoom");
        if (!open || !hands.Tap(*open)) return false;
        auto* panel = dynamic_cast<economy::BuyPackRoom*>(FindShown(runtime, "BuyPackRoom"));
        auto* slider = dynamic_cast<engine::Slider*>(FindTappable(runtime, "slider_UI"));
        if (panel && slider) {
            // The slider starts at the room held; a hundred more at most.
            const float units = std::min(100.0f, slider->Max() - slider->Value());
            if (units > 0 && units * panel->perPackPrice < 0.2 * static_cast<double>(core::Player::Instance().money)) {
                hands.Drag(*slider, slider->Value() + units);
                if (auto* buy = FindTappable(runtime, "buy_Btn")) hands.Tap(*buy);
            }
        }
        CloseTrading(hands);
        return true;
    }

    /// A tutorial lifts what it wants pressed above its dimming; of several, the one drawn on top is the
    /// step's own (a popup that the last one opened). A lifted control already pressed, such as a tab that
    /// only shows the page of the step's button, gives way to another that is lifted with it.
    engine::Node* LiftedToPress(const std::vector<engine::Node*>& taps) const {
        engine::Node* pressedBefore = nullptr;
        for (auto it = taps.rbegin(); it != taps.rend(); ++it) {
            if (!(*it)->IsLifted()) continue;
            if (*it != m_lastLifted.get()) return *it;
            pressedBefore = *it;
        }
        return pressedBefore;
    }

    std::mt19937_64 m_rng;
    engine::Ref<engine::Node> m_lastLifted;
    int m_tradedYear = -1;
    int m_trades = 0;
    int m_roomYear = -1;
    int m_readYear = -1;
    std::size_t m_looked = 0;
    bool m_spent = false;
    Estate m_estate;
    Business m_business;
    Family m_family;
    Poetry m_poetry;
    SeasonPlay m_season;
    TalentBuyer m_talents;
    MenuRound m_menuRound;
    LifeChoice m_lifeChoice;
    std::vector<const economy::GoodsData*> m_tried;
    const engine::Node* m_lastAnswer = nullptr;
    std::size_t m_answerInputs = 0;
    static constexpr int kTradesPerYear = 16;
    static constexpr double kClosingSeconds = 1;
};

/// Rubbish a player might type or paste.
const std::array<std::string, 12> kRubbish{
    "",
    "0",
    "-1",
    "99999999999999999999",
    "3.5e308",
    "沈",
    "浮生若梦，为欢几何",
    "😀🀄🧧",
    "{0}{1}%s%n",
    std::string(300, 'x'),
    "'; DROP TABLE prefs; --",
    "１２３４５６",
};

class Random final : public Policy {
public:
    explicit Random(std::uint64_t seed) : m_rng(seed) {}

    bool Step(Hands& hands) override {
        const auto reach = Collect(hands.Runtime());
        const std::size_t total = reach.taps.size() + reach.sliders.size() + reach.fields.size();
        if (total == 0) return false;
        std::size_t index = std::uniform_int_distribution<std::size_t>(0, total - 1)(m_rng);
        // Retiring early ends the life before most of the game is reached: it is pressed, but rarely.
        for (int again = 0; again < 8 && index < reach.taps.size() && LeavesEarly(*reach.taps[index]); ++again)
            index = std::uniform_int_distribution<std::size_t>(0, total - 1)(m_rng);
        if (index < reach.taps.size()) return hands.Tap(*reach.taps[index]);
        index -= reach.taps.size();
        if (index < reach.sliders.size()) {
            auto& slider = *reach.sliders[index];
            const float value = std::uniform_real_distribution<float>(slider.Min(), slider.Max())(m_rng);
            return hands.Drag(slider, value);
        }
        index -= reach.sliders.size();
        auto& field = *reach.fields[index];
        std::string text = kRubbish[std::uniform_int_distribution<std::size_t>(0, kRubbish.size() - 1)(m_rng)];
        if (m_rng() % 3 == 0) text = std::to_string(static_cast<std::int64_t>(m_rng() % 100000));
        return hands.Type(field, text);
    }

private:
    static bool LeavesEarly(const engine::Node& node) {
        const std::string path = node.Path();
        return path.find("GameMenuCtrl/btnRetire") != std::string::npos ||
               path.find("retire_obj/") != std::string::npos;
    }

    std::mt19937_64 m_rng;
};

}  // namespace

std::unique_ptr<Policy> MakeCareful(std::uint64_t seed) { return std::make_unique<Careful>(seed); }
std::unique_ptr<Policy> MakeRandom(std::uint64_t seed) { return std::make_unique<Random>(seed); }

}  // namespace autoplay
