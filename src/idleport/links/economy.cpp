// Calls into the economy: the goods, industries and houses that level rewards unlock live on the
// loaded table rows, which every life copies at its start.
#include "economy/house/house_data.h"
#include "economy/industry/industry_data.h"
#include "economy/market/goods_data.h"
#include "idleport/links/links.h"

namespace idleport::links {

bool UnlockGoods(std::int32_t goodId) {
    auto* row = economy::GoodsDataDBModel::Instance().GetMutable(goodId);
    if (!row) return false;
    row->tag_unlock = true;
    return true;
}

bool ShowIndustry(std::int32_t industryId) {
    auto& model = economy::IndustryDataDBModel::Instance();
    auto* row = model.GetMutable(industryId);
    if (!row) return false;
    row->tag_show = true;
    model.Init();
    return true;
}

bool UnlockHouse(std::int32_t houseId) {
    auto* row = economy::HouseDataDBModel::Instance().GetMutable(houseId);
    if (!row) return false;
    row->tag_hookLock = false;
    return true;
}

std::string IndustryPicture(std::int32_t industryId) {
    const auto* row = economy::IndustryDataDBModel::Instance().Get(industryId);
    return row ? row->open_iconPath : std::string{};
}

std::string HousePicture(std::int32_t houseId) {
    const auto* row = economy::HouseDataDBModel::Instance().Get(houseId);
    return row ? row->iconName : std::string{};
}

}  // namespace idleport::links
