/*
 * Applies skill effects to the hero's data and then passes the news to GameCtrl, the hub of the
 * running life. Cash, rooms and the roll weight change even with no hub present, while goods of
 * this life's market need it to reach the warehouse.
 */
#include "core/game/common_skill.h"

#include <cstdint>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/number_text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_type.h"

namespace core {

CommonSkill& CommonSkill::Instance() { return engine::Runtime::Current().Single<CommonSkill>(); }

void CommonSkill::AddShopItem(int goodID, int Num, bool ifShowHint) {
    auto& run = GameDataController::Instance();
    auto game = GameCtrl::instance;
    if (run.itemMidDatas.contains(goodID)) {
        if (game) game->GiveGoodsFree(goodID, Num, ifShowHint);
        return;
    }
    // Three pieces pay 3 * 2300 = 6900.
    const double paid = Num * kGiftGoodsCash;
    Player::Instance().money += paid;
    // The flag is spent before the hint controller is looked up, so later gifts in this life pay
    // silently.
    if (!run.tag_sellNotChooseGoods) return;
    run.tag_sellNotChooseGoods = false;
    if (auto hints = GameHintCtrl::instance) {
        const std::string name = game ? game->GoodsName(goodID) : std::string();
        hints->ShowOtherInformEventHint(
            engine::Format(Util::ToLanguageText("tx_code_NohaveSeal"), {name, NumberText::Grouped(paid, 0)}),
            SoundType::PopTab, true, HintType_GameOther::Common);
    }
}

void CommonSkill::AddRoom(int count, double price) {
    Player::Instance().BuyPackRoom(static_cast<std::int64_t>(count), price);
    if (auto game = GameCtrl::instance) game->WarehouseCountUpdate();
}

void CommonSkill::IncreseRollFereRate(float rate) {
    auto& player = Player::Instance();
    // The rate counts in hundredths and calls add up: a weight of 0.5 and a rate of 10 leave 0.4.
    player.rollNullFereRate = player.rollNullFereRate - rate / 100;
    if (auto game = GameCtrl::instance) game->DatingEmptyRollRateUpdate(player.rollNullFereRate);
}

}  // namespace core
