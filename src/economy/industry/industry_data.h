// The industry tables and the record of one industry. A row is at once something that can be built and,
// as a per-life copy owned by a land slot, the live industry on that slot: its value, level, the year's
// upgrades and its carried losses, with the arithmetic of the yearly return, upgrade, downgrade, sale and
// subsidy. When these run and what the player sees of them is the board's business.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/shared_enums.h"
#include "engine/object.h"
#include "engine/random.h"
#include "foundation/tables/abstract_db_model.h"

namespace family {
class ChildEntity;
}

namespace economy {

/// What the yearly draw of one industry needs from the life.
struct IncomeDraw {
    /// The life's first year turn: the rate is the top of the range and no bonus applies.
    bool firstYear = false;
    /// A warm life redraws rates in the bottom 15 % of the range.
    bool warm = false;
    double talentBonus = 0;  ///< added to every rate
    double bonus1003 = 0;    ///< added to the rate of industry 1003
    double bonus1008 = 0;    ///< added to the rate of industry 1008
    /// The new-player protection: a year that would cross the loss line is drawn again from [0, max].
    bool protect = false;
};

class IndustryData : public AbstractEntity {
public:
    static constexpr int kPricedLevels = 10;

    // --- Columns -------------------------------------------------------------------------------------
    std::string name;
    std::string strIndustryType;
    std::int32_t buildTime = 0;
    float price = 0;
    float income_min = 0;
    float income_max = 0;
    float stop_K = 0;
    float sale_K = 0;
    std::int32_t levelMax_Round = 0;
    std::int32_t level_Max = 0;
    std::string iconPath;
    std::string build_iconPath;
    std::string open_iconPath;
    bool tag_show = false;
    std::string des_content;
    std::string tip;

    /// Set after loading from strIndustryType; None for a text that names no type.
    core::ChildPropertyType industryType = core::ChildPropertyType::None;

    // --- State of a built industry (on its copy) ---------------------------------------------------------
    std::int32_t cur_BuildTime = 0;
    /// The build cost plus every upgrade, less every downgrade.
    double cur_Value = 0;
    /// Carried balance: unpaid losses (negative), or a credit left by a protected year. Always whole.
    double cur_Incom = 0;
    double last_Incom = 0;
    std::int32_t cur_level = 0;
    std::int32_t cur_Upleve_Round = 0;
    engine::Ref<family::ChildEntity> childEntity;

    /// Fresh copy that the player picked in the chooser.
    std::unique_ptr<IndustryData> Clone() const { return std::make_unique<IndustryData>(*this); }

    /// On a fresh copy being built: construction years, the build cost as value, level 1.
    void Init();
    /// 0 from level 10; otherwise price × the multiplier of this level, formed in single precision, floored.
    double GetUpCost() const;
    /// One level up at the cost of the level before; gives the new level (the board reacts to 5 and 8).
    std::int32_t UpLevel();
    /// What the last upgrade added; 0 below level 2.
    double GetDownValue() const;
    /// The cash one downgrade pays: what the last upgrade added less carried losses, never negative.
    double GetDownEarn() const;
    void DownLevel();
    /// The cash a sale pays: value plus carried balance; 0 when nothing stands.
    double GetSaleMoney() const;
    /// The industry's share of total assets.
    double GetRealVale() const;
    /// A subsidy shrinks the carried loss and never turns it into a credit.
    void SupIndustry(double supMoney);
    /// A year passes: one construction year less, the year's upgrades free again.
    void NextYear();
    /// The yearly draw: the amount to pay out this year, or 0 (a loss is carried, never charged).
    double GetIncome(const IncomeDraw& draw, engine::Random& random);
    /// Whether a year that ends on this balance crosses the loss line.
    bool CheckWillClose(double t_Incom) const;
    /// Whether the industry stays open; `brokenRate` (percent) raises the loss line.
    bool CheckOpenState(double brokenRate) const;

private:
    float DrawRate(const IncomeDraw& draw, engine::Random& random) const;
};

class IndustryDataDBModel : public AbstractDBModel<IndustryDataDBModel, IndustryData> {
public:
    std::string FileName() const override { return "Industry/IndustryData.data"; }
    IndustryData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// After loading, and again after the idle port unlocks a row: each row's type from its text.
    void Init();
    /// The row of that id, for the idle port's unlock; null when absent.
    IndustryData* GetMutable(std::int32_t id);
    /// The type named by a text, exactly as written; None otherwise.
    static core::ChildPropertyType ParseType(const std::string& text);
};

class UpCount : public AbstractEntity {
public:
    std::int64_t upCount = 0;
};

class UpCountDBModel : public AbstractDBModel<UpCountDBModel, UpCount> {
public:
    std::string FileName() const override { return "Industry/UpCount.data"; }
    UpCount MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class LandCost : public AbstractEntity {
public:
    std::int64_t costPrice = 0;
};

/// Row n prices land slot n; slot 0 is the free plot. The row count is the most plots a life can own.
class LandCostDBModel : public AbstractDBModel<LandCostDBModel, LandCost> {
public:
    std::string FileName() const override { return "Industry/LandCost.data"; }
    LandCost MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// A model without a table; nothing uses it.
class ProductDBModel {
public:
    void Test() {}
};

}  // namespace economy
