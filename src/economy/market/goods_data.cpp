/*
 * Turns the goods table into priced, unlockable wares. MakeEntity reads the columns, then Init
 * adds sounds and icons and joins the rows with the saved flags, which GetUnlockList needs. For
 * prices, CalculateCurrentPrice draws a base from the bent range, and the other operations scale
 * or replace that value. They all write the same currentPrice, so their order decides the result.
 */
#include "economy/market/goods_data.h"

#include <algorithm>

#include "engine/numbers.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/local_self_json_data.h"

namespace economy {

namespace {

/// A price end times a factor: the product in double, taken to the nearest 32-bit integer.
float ApplyFactor(float end, double factor) { return static_cast<float>(engine::RoundToInt(end * factor)); }

}  // namespace

std::string GoodsData::GetName() const { return Util::ToLanguageText(name); }

std::string GoodsData::GetUnit() const { return Util::ToLanguageText("tx_goods_unit_" + std::to_string(ID)); }

// Both ends are rounded after each factor, so factors can't be merged into one product. A low end
// of 104 with two factors of 1.1 goes to 114 and then 125, while a single factor of 1.21 would
// give 126.
std::pair<float, float> GoodsData::PriceRange(const PriceRangeFactors& factors) const {
    float lo = static_cast<float>(price_min);
    float hi = static_cast<float>(price_max);
    auto apply = [&](double factor) {
        lo = ApplyFactor(lo, factor);
        hi = ApplyFactor(hi, factor);
    };
    if (ID == 1001 && factors.goods1001 != 1) apply(factors.goods1001);
    if (factors.banquet4002 != 1) apply(factors.banquet4002);
    if (factors.scenarioS3 != 1) apply(factors.scenarioS3);
    if (factors.scenarioS4) apply(mul_dramaGoodData_s4);
    return {lo, hi};
}

// Replaces whatever price stood before, so it has to run ahead of any scaling. A draw that rounds
// to 0 is raised to 1.
void GoodsData::CalculateCurrentPrice(const PriceRangeFactors& factors, engine::Random& random) {
    const auto [lo, hi] = PriceRange(factors);
    currentPrice = std::max<std::int64_t>(1, engine::RoundToLong(random.Range(lo, hi)));
}

// Scales the present price, so repeated calls compound: 200 at 0.5 becomes 100, then 50. Single
// precision can't hold every whole number above 16,777,216, so very large prices may shift
// slightly.
void GoodsData::CalculatePriceByX(float t_X) {
    currentPrice = engine::RoundToInt(static_cast<float>(static_cast<float>(currentPrice) * t_X));
}

// Starts from price_min and ignores the yearly draw: a price_min of 100 at 0.5 is always 50.
void GoodsData::SetMinPrice(float t_X) {
    currentPrice = engine::RoundToInt(static_cast<float>(static_cast<float>(price_min) * t_X));
}

// Cuts the fraction off instead of rounding: 15 at 0.5 gives 7.
void GoodsData::WriteMulPrice(double mul) {
    currentPrice = static_cast<std::int64_t>(static_cast<double>(currentPrice) * mul);
}

// Fills the table columns only. The life's fields keep their defaults until Init, or a later step
// on a copy, sets them.
GoodsData GoodsDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    GoodsData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.price_min = Util::ToInt(parse.GetFieldValue("price_min"));
    row.price_max = Util::ToInt(parse.GetFieldValue("price_max"));
    row.p_Normal = Util::ToInt(parse.GetFieldValue("p_Normal"));
    row.x_Normal = Util::ToFloat(parse.GetFieldValue("x_Normal"));
    row.p_Low = Util::ToInt(parse.GetFieldValue("p_Low"));
    row.x_Low = Util::ToFloat(parse.GetFieldValue("x_Low"));
    row.p_Height = Util::ToInt(parse.GetFieldValue("p_Height"));
    row.x_Height = Util::ToFloat(parse.GetFieldValue("x_Height"));
    row.standardPrice = Util::ToFloat(parse.GetFieldValue("standardPrice"));
    row.low_Text = Util::ToText(parse.GetFieldValue("low_Text"));
    row.height_Text = Util::ToText(parse.GetFieldValue("height_Text"));
    row.tag_default = Util::ToBool(parse.GetFieldValue("tag_default"));
    row.iconDefaultName = Util::ToText(parse.GetFieldValue("iconDefaultName"));
    row.iconDefaultName2 = Util::ToText(parse.GetFieldValue("iconDefaultName2"));
    row.txIntroduce = Util::ToText(parse.GetFieldValue("txIntroduce"));
    return row;
}

void GoodsDataDBModel::Init(GoodsStateList& saved, const std::function<void()>& save) {
    for (auto& row : m_lst) {
        row.m_SoundType = RecognizeItemSound(row.ID);
        row.iconName_normal = row.iconName_high = row.iconDefaultName;
    }
    // An empty `save` is allowed; the fresh list then stays in `saved` without being stored by
    // this call.
    if (InitUnlockDataList(saved) && save) save();
}

SoundType GoodsDataDBModel::RecognizeItemSound(std::int32_t id) {
    switch (id) {
        case 1001: return SoundType::Rouge;
        case 1002: return SoundType::Sugar;
        case 1003: return SoundType::Paper;
        case 1004: return SoundType::Jewelry;
        case 1005: return SoundType::Medicine;
        case 1006: return SoundType::Rice;
        case 1007: return SoundType::Horse;
        case 1008: return SoundType::Tea;
        case 1009: return SoundType::Charcoal;
        case 1010: return SoundType::Silk;
        case 1011: return SoundType::Wine;
        case 1012: return SoundType::China;
        default: return SoundType::Tea;
    }
}

bool GoodsDataDBModel::InitUnlockDataList(GoodsStateList& saved) {
    if (!saved.listGoodsState.empty()) {
        // Clearing first means a row absent from the saved list ends up neither chosen nor
        // unlocked, even if its tag_default is set. Saved ids that the table lacks are passed
        // over.
        for (auto& row : m_lst) row.tag_sell = row.tag_unlock = false;
        for (const auto& state : saved.listGoodsState) {
            if (auto* row = GetMutable(state.leafID)) {
                row->tag_sell = state.tag_sell;
                row->tag_unlock = state.tag_unlock;
            }
        }
        return false;
    }
    std::vector<GoodsState> fresh;
    for (auto& row : m_lst) {
        // Rows with ID 0 get no saved state and keep the flags they had.
        if (row.ID == 0) continue;
        fresh.push_back(GoodsState{row.ID, row.tag_default, row.tag_default});
        row.tag_sell = row.tag_unlock = row.tag_default;
    }
    saved.listGoodsState = std::move(fresh);
    return true;
}

// The pointers lead into m_lst and the returned list is emptied by the next call, so a caller that
// needs the selection longer must copy it.
const std::vector<GoodsData*>& GoodsDataDBModel::GetUnlockList() {
    unlock_DataList.clear();
    for (auto& row : m_lst)
        if (row.tag_sell && row.tag_unlock) unlock_DataList.push_back(&row);
    return unlock_DataList;
}

GoodsData* GoodsDataDBModel::GetMutable(std::int32_t id) {
    const auto found = m_dic.find(id);
    // m_dic stores positions in m_lst, so reordering or erasing rows through Rows() would make
    // lookups return the wrong goods.
    return found == m_dic.end() ? nullptr : &m_lst[found->second];
}

}  // namespace economy
