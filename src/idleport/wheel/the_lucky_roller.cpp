/*
 * Spins the wheel picture to a result that the caller has already chosen. OnRoll picks a stop
 * angle and starts a tween that changes only `number`; OnUpdate copies that value to the picture
 * while tag_startRotate is set. When the tween completes, the sector lights up and a routine calls
 * the caller back after a delay. Init has to come before the first roll, because it fills the map
 * that finds the sector to light.
 */
#include "idleport/wheel/the_lucky_roller.h"

#include <cmath>

#include "engine/runtime.h"
#include "engine/tween.h"
#include "foundation/sound/sound_ctrl.h"

namespace idleport {
namespace {

/// The quartic ease-out of the spin: fast at first, slowing to a stop.
double OutQuart(double t) { return 1 - std::pow(1 - t, 4); }

// Index 2 gives "port/wheel_sector_2", or "port/wheel_sector_2_lit" when lit.
std::string SectorSprite(int index, bool lit) {
    return "port/wheel_sector_" + std::to_string(index) + (lit ? "_lit" : "");
}

}  // namespace

SectorAngles AnglesOf(Rt_Result result) {
    switch (result) {
        case Rt_Result::x20: return {275, 320};
        case Rt_Result::x30: return {170, 260};
        case Rt_Result::x60: return {40, 160};
        case Rt_Result::x120: return {-30, 30};
    }
    // An empty range, which SetRotateAngle recognises and skips.
    return {0, 0};
}

RotaryItem::RotaryItem(engine::Node* parent, std::string name, Rt_Result tag, std::string normal, std::string high)
    : engine::Image(parent, std::move(name)), Tag(tag), normal_Sp(std::move(normal)), hight_Sp(std::move(high)) {
    Normal();
}

void RotaryItem::Normal() { SetSprite(normal_Sp); }
void RotaryItem::Choose() { SetSprite(hight_Sp); }

TheLuckyRoller::TheLuckyRoller(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name)),
      item_List{RotaryItem(&rotaryTable, "sector20", Rt_Result::x20, SectorSprite(0, false), SectorSprite(0, true)),
                RotaryItem(&rotaryTable, "sector30", Rt_Result::x30, SectorSprite(1, false), SectorSprite(1, true)),
                RotaryItem(&rotaryTable, "sector60", Rt_Result::x60, SectorSprite(2, false), SectorSprite(2, true)),
                RotaryItem(&rotaryTable, "sector120", Rt_Result::x120, SectorSprite(3, false), SectorSprite(3, true))} {
    Set("view", std::string("LuckyRoller"));
    rotaryTable.SetSprite("port/wheel");
    WantUpdates();
}

void TheLuckyRoller::Init() {
    number = 0;
    rotaryTable.Set("rotation", 0.0);
    item_Dic.clear();
    for (auto& item : item_List) {
        // The map points into item_List, so the items must stay where they are.
        item_Dic[item.Tag] = &item;
        item.Normal();
    }
}

void TheLuckyRoller::SetRotateAngle(Rt_Result res) {
    const SectorAngles sector = AnglesOf(res);
    if (sector.from >= sector.to) return;
    // For x60 the draw lies between 40 and 159, so a draw of 100 gives 1180: three turns and 100
    // degrees more.
    angle = static_cast<float>(kFullTurns + engine::CurrentRuntime().Rng().Range(sector.from, sector.to));
}

void TheLuckyRoller::Reset() {
    number = 0;
    for (auto& item : item_List) item.Normal();
}

void TheLuckyRoller::OnRoll(Rt_Result res, std::function<void()> RewardEvent) {
    SetRotateAngle(res);
    Reset();
    tag_startRotate = true;
    SoundCtrl::instance().Play(SoundType::Rotary);
    auto& runtime = engine::CurrentRuntime();
    // Copied after SetRotateAngle has run, so the tween keeps its own target even if `angle`
    // changes.
    const double target = angle;
    runtime.GetTweens()
        .To(*this, 0, 1, kSpinSeconds,
            [this, target](double share) { number = static_cast<float>(target * OutQuart(share)); })
        .OnComplete([this, res, RewardEvent = std::move(RewardEvent)] {
            tag_startRotate = false;
            // With the flag down OnUpdate no longer turns the picture, so the final angle is drawn
            // here.
            Turn();
            if (const auto found = item_Dic.find(res); found != item_Dic.end()) found->second->Choose();
            engine::CurrentRuntime().Routines().Start(*this, CallBack(RewardEvent), "TheLuckyRoller.CallBack");
        });
}

// Takes the function by value, so the waiting routine holds its own copy after the tween's
// callback is gone.
engine::Routine TheLuckyRoller::CallBack(std::function<void()> RewardEvent) {
    co_await engine::Seconds{kCallbackDelay};
    // Calling an empty std::function would throw, so a roll without a callback ends quietly here.
    if (RewardEvent) RewardEvent();
}

void TheLuckyRoller::Turn() { rotaryTable.Set("rotation", static_cast<double>(number)); }

void TheLuckyRoller::OnUpdate(double) {
    if (tag_startRotate) Turn();
}

}  // namespace idleport
