// The scenarios and side activities, as the economy calls them.
#include <algorithm>

#include "core/game/game_ctrl.h"
#include "economy/links/links.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/scenarios/drama_ctrl.h"

namespace economy::links {

namespace {

// Null while no scenario controller exists. It is looked up on each call, so nothing here holds on
// to an old controller; the functions below test it before use.
events::DramaCtrl* Drama() { return events::DramaCtrl::instance.get(); }
const events::DramaRuleFlags& Rules() { return events::CurrentRules(); }

}  // namespace

// DoNextYear adds this to 1, so 0 leaves the income unchanged.
double S2MulLastYear() { return Drama() ? Drama()->dramaSeason_S2.mul_lastYear : 0; }
// Needs both the rule and a controller; the fallback is 1 because the result is a factor.
double S3GoodsPriceFactor() { return Rules().tag_s3_mulGood && Drama() ? Drama()->dramaSeason_S3.mulGood : 1; }
bool S3ShortGoodPrice() { return Rules().tag_s3_shortGoodPrice; }
bool S3BanUpgradeRoom() { return Rules().tag_s3_banUpgradeRoom; }
bool S3ShowSpecialHint() { return Rules().tag_s3_showSpecialHint; }
bool S3BanSealBank() { return Rules().tag_s3_banSealBank; }
double S3ExBuyRoom() { return Drama() ? Drama()->dramaSeason_S3.exBuyRoom : 0; }
int S3ExBankBrokeReputation() { return Drama() ? Drama()->dramaSeason_S3.exBankBrokeReputation : 0; }
bool S4MulGood() { return Rules().tag_s4_mulGood; }
bool S4RequireTargetGoods() { return Rules().tag_s4_requireTargetGoods; }
double S4BorderGoodMaxPrice() { return Drama() ? Drama()->dramaSeason_S4.borderGoodMaxPrice : 0; }
void S4ShowBuyWarning() {
    if (auto* drama = Drama()) drama->dramaSeason_S4.dramaBuyGoodWarning_S4.Show();
}
const events::DramaSeasonData_S4_Goods* S4GoodsRow(std::int32_t goodsId) {
    // Asks the table directly, so it works without a controller.
    return events::DramaSeasonData_S4_GoodsDBModel::Instance().Find(goodsId);
}
bool S4TakeHoardHint() {
    auto* drama = Drama();
    if (!drama || !drama->dramaSeason_S4.tag_showHoardHint) return false;
    // Cleared on reading: the first call returns true, and further calls return false until the
    // flag is set again.
    drama->dramaSeason_S4.tag_showHoardHint = false;
    return true;
}
bool S4BanHouse(std::int32_t houseId) {
    const auto* drama = Drama();
    // The list counts only while the rule is on. With 3 and 5 listed, house 5 is banned and house
    // 4 is not.
    if (!drama || !drama->tag_s4_banHouse) return false;
    const auto& banned = drama->dramaSeason_S4.arrInt_banHouse;
    return std::find(banned.begin(), banned.end(), houseId) != banned.end();
}
void S1ActSkill(int task) {
    // The number is cast without a check, so callers must pass a value of the task enum.
    if (auto* drama = Drama()) drama->dramaSeason_S1.ActSkill(static_cast<events::DramaSeason_S1_Task>(task));
}
void PoetrySetCanChallenge(int finishLevel) {
    if (auto* poetry = events::PoetryCtrl::instance.get()) poetry->SetCanChallenge(finishLevel);
}

}  // namespace economy::links
