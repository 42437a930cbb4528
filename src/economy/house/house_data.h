// The house tree. Each row names up to two houses from which it can be bought; after loading every row
// knows its fathers and its sons (in file order) and carries its parsed skill parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"
#include "foundation/tables/string_to_struct.h"

namespace economy {

class HouseData : public AbstractEntity {
public:
    static constexpr std::int32_t kFirstHouseId = 1001;

    std::string name;
    std::int32_t father1 = 0;
    std::int32_t father2 = 0;
    std::int32_t level = 0;
    double price = 0;
    std::int32_t reputationMul = 0;
    std::int32_t childMul = 0;
    std::int32_t fereLimit = 0;
    std::int32_t childLimit = 0;
    std::string iconName;
    std::string houseDiscribe;
    std::int32_t skillID = 0;
    std::int32_t skillParamsCount = 0;
    std::string skillParams;
    std::string skillDiscribe;
    bool tag_hookLock = false;

    // Built after loading.
    std::vector<std::int32_t> fatherIds;  ///< the fathers, by id
    std::vector<std::int32_t> sonIds;     ///< the sons, by id, in file order
    bool tag_root = false;
    std::vector<StringToStruct> listStringToStruct;

    bool HasSons() const { return !sonIds.empty(); }
    /// The value of the parameter with this key at level 0, as a double; nothing when absent.
    std::optional<double> Param(int key) const;
    /// The value text of that parameter, as written in the table; nothing when absent.
    std::optional<std::string> ParamText(int key) const;
    /// The house's reputation under an heirloom bonus in percent: single precision, to the nearest.
    std::int32_t HouseReputation(double reputationUpPercent) const;
};

class HouseDataDBModel : public AbstractDBModel<HouseDataDBModel, HouseData> {
public:
    std::string FileName() const override { return "House/HouseData.data"; }
    HouseData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// After loading: fathers, sons, roots and skill parameters.
    void Init();
    /// The loaded row, for the idle port's unlock; null when absent.
    HouseData* GetMutable(std::int32_t id);
};

}  // namespace economy
