// The tradable wares. A loaded row belongs to the table for the whole process; a life never trades on it
// but on a per-life copy (Clone), so one goods' price and price state are a single value that the
// market, the warehouse, selling and the common skills all share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "foundation/sound/sound_type.h"
#include "foundation/tables/abstract_db_model.h"

struct GoodsStateList;

namespace events {
class DramaSeasonData_S4_Goods;
}

namespace economy {

enum class GoodsPriceState : std::int32_t { None = 0, Low = 1, Normal = 2, High = 3 };

/// What bends a year's price range; the market gathers these from the skills and the scenario.
struct PriceRangeFactors {
    double goods1001 = 1;     ///< partner 2001's factor on goods 1001, 1 when inactive
    double banquet4002 = 1;   ///< banquet 4002's factor on every range, 1 when inactive
    double scenarioS3 = 1;    ///< scenario 3's factor, 1 when inactive
    bool scenarioS4 = false;  ///< scenario 4 applies each goods' own factor
};

class GoodsData : public AbstractEntity {
public:
    // --- Columns -------------------------------------------------------------------------------------
    /// A text key; the key itself also matches a warehouse stack with its market row.
    std::string name;
    std::int32_t price_min = 0;
    std::int32_t price_max = 0;
    std::int32_t p_Normal = 0;
    float x_Normal = 0;
    std::int32_t p_Low = 0;
    float x_Low = 0;
    std::int32_t p_Height = 0;
    float x_Height = 0;
    float standardPrice = 0;
    std::string low_Text;
    std::string height_Text;
    bool tag_default = false;
    std::string iconDefaultName;
    std::string iconDefaultName2;
    std::string txIntroduce;

    // --- State of a life (on the copies) ---------------------------------------------------------------
    GoodsPriceState goodsPriceState = GoodsPriceState::Normal;
    /// This year's price; a goods off the market keeps the price of the last year it was offered.
    std::int64_t currentPrice = 0;
    bool tag_sell = false;
    bool tag_unlock = false;
    SoundType m_SoundType = SoundType::Tea;
    std::string iconName_normal;
    std::string iconName_high;
    /// Stacks of this goods may show the High mark (cleared by a purchase or sale until the next refresh).
    bool ifNeedPackState = true;
    /// The last purchase was made under the new-trader protection.
    bool needProtect = false;
    double mul_dramaGoodData_s4 = 1;
    const events::DramaSeasonData_S4_Goods* dramaSeasonData_S4_goods = nullptr;

    /// The localised name.
    std::string GetName() const;
    /// The localised measure word of one unit (a 石 of rice, a 匹 of silk).
    std::string GetUnit() const;
    std::shared_ptr<GoodsData> Clone() const { return std::make_shared<GoodsData>(*this); }

    // --- Price operations: each changes only currentPrice ------------------------------------------------
    std::int64_t GetCurrentPrice() const { return currentPrice; }
    /// The yearly draw: a uniform price in the (bent) range, taken to the nearest, at least 1.
    void CalculateCurrentPrice(const PriceRangeFactors& factors, engine::Random& random);
    /// The price range after the factors, each end taken to the nearest 32-bit integer after each factor.
    std::pair<float, float> PriceRange(const PriceRangeFactors& factors) const;
    /// currentPrice × x in single precision, to the nearest 32-bit integer.
    void CalculatePriceByX(float t_X);
    /// price_min × x in single precision, to the nearest 32-bit integer.
    void SetMinPrice(float t_X);
    void SetDefaultmaxPrice() { currentPrice = price_max; }
    void CurrentPriceSetZero() { currentPrice = 0; }
    void CurrentPriceDouble() { currentPrice *= 2; }
    void WritePrice(std::int64_t price) { currentPrice = price; }
    void WriteMulPrice(double mul);
};

class GoodsDataDBModel : public AbstractDBModel<GoodsDataDBModel, GoodsData> {
public:
    std::string FileName() const override { return "Goods/GoodsData.data"; }
    GoodsData MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// After loading: sounds and icons of every row, then the join with the saved goods states. `save`
    /// stores the record when a new list had to be built.
    void Init(GoodsStateList& saved, const std::function<void()>& save);
    /// Ids outside 1001..1012 sound like tea.
    static SoundType RecognizeItemSound(std::int32_t id);
    /// Takes the flags from the saved states, or builds the saved states from `tag_default` when there
    /// are none (then returns true: the record must be saved).
    bool InitUnlockDataList(GoodsStateList& saved);
    /// The rows both chosen and unlocked, in file order; the same list object, refilled at each call.
    const std::vector<GoodsData*>& GetUnlockList();
    /// The rows for a caller that changes flags (the goods archive, the idle port's reward).
    std::vector<GoodsData>& Rows() { return m_lst; }
    GoodsData* GetMutable(std::int32_t id);

private:
    std::vector<GoodsData*> unlock_DataList;
};

}  // namespace economy
