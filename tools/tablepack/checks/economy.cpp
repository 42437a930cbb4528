// The economy's content rules: what the market, the industries, the bank, the houses and the store
// take for granted of their tables.
#include <algorithm>
#include <map>
#include <set>

#include "checks.h"
#include "foundation/tables/util_convert.h"

namespace {

using tablepack::Content;
using tablepack::CsvRecord;
using tablepack::Report;
using tablepack::Table;

double Number(const Table& table, const CsvRecord& row, std::string_view column) {
    return Util::ToDouble(table.Cell(row, column));
}

bool Flag(const Table& table, const CsvRecord& row, std::string_view column) {
    return Util::ToBool(table.Cell(row, column));
}

// Reports each repeat but not the first row with the name, so the error points at the later line.
void UniqueNames(const Table& table, Report& report) {
    std::set<std::string> seen;
    for (const auto& row : table.rows)
        if (!seen.insert(table.Cell(row, "name")).second)
            report.Error(table.file, row.line, 0, "名称重复：" + table.Cell(row, "name") + "（名称用来辨认这一行）");
}

// Gives the first match or null; the pointer leads into the table's own rows.
const CsvRecord* FindRow(const Table& table, std::string_view id) {
    for (const auto& row : table.rows)
        if (table.Cell(row, "ID") == id) return &row;
    return nullptr;
}

// Goods whose price a scenario multiplies by up to 1024 in 32 bits.
const std::set<std::string> kScenarioGoods{"1005", "1006", "1007", "1008", "1009", "1011"};
// 2,000,000 * 1024 is 2,048,000,000, just under the signed 32-bit limit of 2,147,483,647.
constexpr double kScenarioPriceBound = 2e6;
// Bound for goods outside kScenarioGoods.
constexpr double kPriceBound = 2e7;
// Fewest goods that must be on sale by default in a new game, so that one life can draw this many
// kinds.
constexpr int kLifeGoods = 8;

}  // namespace

TABLEPACK_CHECK(economy_goods) {
    const Table* goods = content.FindTable("Goods/GoodsData");
    if (!goods) return;
    UniqueNames(*goods, report);
    int defaults = 0;
    for (const auto& row : goods->rows) {
        const double lo = Number(*goods, row, "price_min"), hi = Number(*goods, row, "price_max");
        if (lo > hi) report.Error(goods->file, row.line, 0, "最低价高于最高价");
        // The lowest price must still be one whole coin: price_min 4 with x_Low 0.25 gives 1 and
        // passes, while 0.2 gives 0.8 and is reported.
        if (lo * Number(*goods, row, "x_Low") < 1)
            report.Error(goods->file, row.line, 0, "贱价不足一文：price_min × x_Low 须至少为 1");
        // The two chances and the 1 between them must fit into 100: 30 + 1 + 69 passes, 30 + 1 +
        // 70 does not.
        if (Number(*goods, row, "p_Low") + 1 + Number(*goods, row, "p_Height") > 100)
            report.Error(goods->file, row.line, 0, "p_Low + 1 + p_Height 超过 100");
        const double bound = kScenarioGoods.contains(goods->Cell(row, "ID")) ? kScenarioPriceBound : kPriceBound;
        // The bound itself is already too high: a scenario good with price_max 1,000,000 and
        // x_Height 2 reaches 2,000,000 and is reported.
        if (hi * Number(*goods, row, "x_Height") >= bound)
            report.Error(goods->file, row.line, 0,
                         "高价过高：price_max × x_Height 须小于 " + std::to_string(static_cast<long long>(bound)));
        if (Flag(*goods, row, "tag_default")) ++defaults;
    }
    if (defaults < kLifeGoods) report.Error(goods->file, 0, 0, "新档默认上架的货不足八种，一世抽不满八种货");
    // The tutorial uses these two goods, so they must exist and be on sale from the start; a
    // missing row and an unset flag give the same error.
    for (const char* tutorial : {"1004", "1006"}) {
        const CsvRecord* row = FindRow(*goods, tutorial);
        if (!row || !Flag(*goods, *row, "tag_default"))
            report.Error(goods->file, 0, 0, std::string("新手教程要用的货 ") + tutorial + " 须存在且默认上架");
    }
}

// Checks the industries together with the tables of their upgrade and land costs, then whether the
// starting money covers the tutorial. Goods are needed for that last part alone, so their absence
// does not stop the other rules.
TABLEPACK_CHECK(economy_industries) {
    const Table* industries = content.FindTable("Industry/IndustryData");
    const Table* steps = content.FindTable("Industry/UpCount");
    const Table* land = content.FindTable("Industry/LandCost");
    const Table* goods = content.FindTable("Goods/GoodsData");
    if (!industries || !steps || !land) return;
    UniqueNames(*industries, report);
    static const std::set<std::string> kTypes{"Scholar", "Farmer", "Artisan", "Merchant"};
    // Price of the cheapest industry that is shown and has no building time; -1 until one is
    // found.
    double cheapestOpenAtOnce = -1;
    for (const auto& row : industries->rows) {
        const std::string& type = industries->Cell(row, "strIndustryType");
        if (!kTypes.contains(type))
            report.Error(industries->file, row.line, 0, "行当须是 Scholar、Farmer、Artisan 或 Merchant：" + type);
        // Goes with the UpCount rule below: ten rows pay for building and nine upgrades, so level
        // 10 is the last one with a price.
        if (Number(*industries, row, "level_Max") > 10)
            report.Error(industries->file, row.line, 0, "最高等级超过 10，第十级以上没有价钱");
        // income_min may be negative, but the best year has to bring a gain.
        const double lo = Number(*industries, row, "income_min"), hi = Number(*industries, row, "income_max");
        if (lo > hi || hi <= 0)
            report.Error(industries->file, row.line, 0, "收益率须 income_min ≤ income_max 且 income_max > 0");
        const double sale = Number(*industries, row, "sale_K"), stop = Number(*industries, row, "stop_K");
        // The inequalities are strict: 0.3 and 0.6 pass, equal values do not.
        if (!(0 < sale && sale < stop && stop < 1))
            report.Error(industries->file, row.line, 0, "须 0 < sale_K < stop_K < 1");
        if (Flag(*industries, row, "tag_show") && Number(*industries, row, "buildTime") == 0) {
            const double price = Number(*industries, row, "price");
            if (cheapestOpenAtOnce < 0 || price < cheapestOpenAtOnce) cheapestOpenAtOnce = price;
        }
    }
    if (steps->rows.size() < 10) report.Error(steps->file, 0, 0, "UpCount 须至少十行：建造和九次扩建各一行");
    if (land->rows.empty() || land->rows.size() > 12) report.Error(land->file, 0, 0, "LandCost 须有 1 到 12 行");
    // Compares from the third row on, each with the one before it; the first row's price takes no
    // part.
    for (std::size_t i = 2; i < land->rows.size(); ++i)
        if (Number(*land, land->rows[i], "costPrice") <= Number(*land, land->rows[i - 1], "costPrice"))
            report.Error(land->file, land->rows[i].line, 0, "地价须逐块上涨");
    // The tutorial buys 100 rice at its lowest price, the second plot and an industry that opens at once.
    if (!goods || land->rows.size() < 2) return;
    // A missing rice row is already reported by economy_goods, so here it just skips the budget.
    const CsvRecord* rice = FindRow(*goods, "1006");
    if (cheapestOpenAtOnce < 0) {
        report.Error(industries->file, 0, 0, "新手教程需要一门可选且当年开张（buildTime 0）的营生");
    } else if (rice) {
        // Rice at price_min 20 and x_Low 0.5 costs 1,000 for 100; with a plot at 30,000 and an
        // industry at 50,000 the total is 81,000. Exactly 100,000 still passes.
        const double budget = 100 * Number(*goods, *rice, "price_min") * Number(*goods, *rice, "x_Low") +
                              Number(*land, land->rows[1], "costPrice") + cheapestOpenAtOnce;
        if (budget > 100000) report.Error(industries->file, 0, 0, "新手教程的花费超过起家的十万本钱");
    }
}

// The first row must be the head office, and its seal rate is the measure for the other rows,
// because the confirmation box shows the head office's rate.
TABLEPACK_CHECK(economy_bank) {
    const Table* bank = content.FindTable("Bank/BankData");
    if (!bank || bank->rows.empty()) return;
    if (bank->Cell(bank->rows.front(), "ID") != "1001")
        report.Error(bank->file, bank->rows.front().line, 0, "第一行须是总号 1001");
    const std::string& seal = bank->Cell(bank->rows.front(), "rate_seal");
    // Rates are compared as numbers, so "0.5" and "0.50" agree.
    for (const auto& row : bank->rows)
        if (Number(*bank, row, "rate_seal") != Util::ToDouble(seal))
            report.Error(bank->file, row.line, 0, "盘出退还比例须各行一致，总号的确认框才与实付相符");
}

// Treats the first row as the starting house and the others as upgrades that name one or two
// earlier houses.
TABLEPACK_CHECK(economy_houses) {
    const Table* houses = content.FindTable("House/HouseData");
    if (!houses || houses->rows.empty()) return;
    const auto& first = houses->rows.front();
    if (houses->Cell(first, "ID") != "1001") report.Error(houses->file, first.line, 0, "第一行须是起家的宅子 1001");
    if (Number(*houses, first, "reputationMul") != 0) report.Error(houses->file, first.line, 0, "起家的宅子不给声望");
    if (Number(*houses, first, "fereLimit") < 1 || Number(*houses, first, "childLimit") < 1)
        report.Error(houses->file, first.line, 0, "起家的宅子须至少容一位伴侣、一个孩子");
    // Filled before the main loop, so a house may name a father that stands further down in the
    // table.
    std::map<std::string, const CsvRecord*> byId;
    for (const auto& row : houses->rows) byId[houses->Cell(row, "ID")] = &row;
    for (const auto& row : houses->rows) {
        const std::string& id = houses->Cell(row, "ID");
        const bool root = houses->Cell(row, "father1").empty() && houses->Cell(row, "father2").empty();
        // Compares addresses, which works because both refer to the rows inside the table.
        if (root && &row != &first) report.Error(houses->file, row.line, 0, "只有第一行可以没有前宅");
        if (houses->Cell(row, "skillID") != id) report.Error(houses->file, row.line, 0, "宅技编号须等于宅子编号");
        for (const char* father : {"father1", "father2"}) {
            const auto found = byId.find(houses->Cell(row, father));
            // A blank or unknown father gives nothing to compare with and is passed over.
            if (found == byId.end()) continue;
            // Each limit is held against each father: if one father has a fereLimit of 3 and this
            // house 2, the row is reported.
            for (const char* limit : {"fereLimit", "childLimit"})
                if (Number(*houses, row, limit) < Number(*houses, *found->second, limit))
                    report.Error(houses->file, row.line, 0, std::string(limit) + " 比前宅少：换宅子不该少容人");
        }
    }
}

TABLEPACK_CHECK(economy_store) {
    const Table* store = content.FindTable("Store/StoreData");
    if (!store) return;
    for (const auto& row : store->rows) {
        const int id = Util::ToInt(store->Cell(row, "ID"));
        // The test runs one way: ids from 1001 to 1999 must be Talent, but a Talent row outside
        // that range is not reported.
        if (id > 1000 && id < 2000 && store->Cell(row, "storeType") != "Talent")
            report.Error(store->file, row.line, 0, "1001 到 1999 是天赋点，种类须是 Talent");
    }
}

// Counts of a goods are said with its own measure word (a 石 of rice, a 坛 of wine), never a bare 件.
TABLEPACK_CHECK(goods_units) {
    // Looks up one text per goods row; goods 1006 needs the key tx_goods_unit_1006. Only the key's
    // presence is tested, not its wording.
    const Table* goods = content.FindTable("Goods/GoodsData");
    if (!goods) return;
    const auto& texts = content.Texts();
    for (const auto& row : goods->rows) {
        const std::string key = "tx_goods_unit_" + goods->Cell(row, "ID");
        if (texts.find(key) == texts.end()) report.Error(goods->file, row.line, 0, "缺少这种货的量词：" + key);
    }
}
