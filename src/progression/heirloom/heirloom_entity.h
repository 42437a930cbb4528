// One owned heirloom at run time: its table row, its save record, its skill parameters, and where the
// menu shows it. Entities are never saved themselves; the registry writes copies of their records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/tables/string_to_struct.h"

namespace progression {

class HeirloomData;
class HeirloomEquipGroove_New;
class HeirloomEquipItem;

class HeirloomEntity : public engine::Object {
public:
    const HeirloomData* oriData = nullptr;
    HeirloomSave saveData;
    std::vector<StringToStruct> listSkillParams;

    /// The grooves that hold it on the equip and star-up tabs, and its list items there (the tab of
    /// every quality and its own quality's tab).
    engine::Ref<HeirloomEquipGroove_New> heirloomEquipGroove_equip_new, heirloomEquipGroove_upStar_new;
    bool tag_inStarGroove = false;
    engine::Ref<HeirloomEquipItem> item_equip_all, item_equip, item_upStar_all, item_upStar;

    /// Takes the save and the registry's row of its ID, and parses the row's skill parameters. A row
    /// whose parameters do not parse leaves the list with what parsed before the fault (logged).
    void Init(const HeirloomSave& save);

    /// The parameter `index` at the current star, as the text of its value; "" when the table lacks it.
    std::string ParamText(int index) const;
    /// A parameter at the current star read as a double or a float; nothing when it is missing or its
    /// declared type differs.
    std::optional<double> ParamDouble(int index) const;
    std::optional<float> ParamFloat(int index) const;

    /// The skill text at the current star: placeholder {i} becomes parameter i.
    std::string GetSpecialWord() const;
    /// Redraws those of its list items that exist.
    void UpdateUI();

    std::int32_t ID() const { return saveData.ID; }
    std::int32_t MarkID() const { return saveData.markID; }
    std::int32_t Star() const { return saveData.star; }
};

/// Splits a parameter text at ";" and appends one entry per piece; a piece that does not parse stops the
/// split (logged) and keeps what came before.
void SetSkillParamsList(std::vector<StringToStruct>& list, const std::string& text);
/// The first entry with that index and star, or null.
const StringToStruct* GetParam(const std::vector<StringToStruct>& list, int index, int star);

/// The archive's text of a row's skill: each parameter shown over stars 0 to 4 as "a/b/c", stopping at a
/// star above 0 whose value is the whole number 0.
std::string ArchiveSkillWord(const HeirloomData& row);

}  // namespace progression
