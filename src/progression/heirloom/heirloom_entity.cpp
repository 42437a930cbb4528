/*
 * Gives an owned heirloom its table row and skill parameters, and builds the skill texts from
 * them. The parameter text is split once in Init, and each lookup then picks an entry by parameter
 * index and current star. The archive text needs no owned heirloom and lists the values over
 * several stars instead.
 */
#include "progression/heirloom/heirloom_entity.h"

#include <exception>

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"

namespace progression {
namespace {

/// The archive shows a parameter over these stars.
constexpr int kArchiveStars = 5;

std::string Placeholder(int index) { return "{" + std::to_string(index) + "}"; }

}  // namespace

// Entries are appended, so a caller that reuses a list clears it first. A piece that cannot be
// parsed ends the reading, and the entries before it stay.
void SetSkillParamsList(std::vector<StringToStruct>& list, const std::string& text) {
    for (const auto& piece : engine::Split(text, ";")) {
        StringToStruct entry;
        try {
            entry.Init(piece);
        } catch (const std::exception& error) {
            engine::Log().error("技能参数无法解析：{}（{}）", piece, error.what());
            return;
        }
        list.push_back(std::move(entry));
    }
}

// In these lists skillID holds the parameter's index and levelID the star. If two entries share
// both, the first one counts.
const StringToStruct* GetParam(const std::vector<StringToStruct>& list, int index, int star) {
    for (const auto& entry : list)
        if (entry.skillID == index && entry.levelID == star) return &entry;
    return nullptr;
}

void HeirloomEntity::Init(const HeirloomSave& save) {
    saveData = save;
    // The pointer leads into the registry's map, so the rows must be filed before any entity is
    // set up. Without a row the parameters stay empty.
    oriData = HeirloomCtrl::Instance().GetRow(save.ID);
    listSkillParams.clear();
    if (oriData) SetSkillParamsList(listSkillParams, oriData->skillParams);
}

std::string HeirloomEntity::ParamText(int index) const {
    const auto* entry = GetParam(listSkillParams, index, saveData.star);
    return entry ? entry->value : std::string();
}

std::optional<double> HeirloomEntity::ParamDouble(int index) const {
    const auto* entry = GetParam(listSkillParams, index, saveData.star);
    // Nothing is converted: a Float entry asked for as a double gives no value, just like a
    // missing one.
    if (!entry || entry->structType != StructType::Double) return std::nullopt;
    return entry->GetValue<double>();
}

std::optional<float> HeirloomEntity::ParamFloat(int index) const {
    const auto* entry = GetParam(listSkillParams, index, saveData.star);
    if (!entry || entry->structType != StructType::Float) return std::nullopt;
    return entry->GetValue<float>();
}

std::string HeirloomEntity::GetSpecialWord() const {
    if (!oriData) return {};
    std::string text = oriData->GetSkillDescribe();
    // The star is read at each call, so the text follows a change of star. A parameter with no
    // entry for that star leaves its placeholder replaced by nothing.
    for (int i = 0; i < oriData->skillParamsCount; ++i) text = engine::ReplaceAll(text, Placeholder(i), ParamText(i));
    return text;
}

std::string ArchiveSkillWord(const HeirloomData& row) {
    std::vector<StringToStruct> params;
    SetSkillParamsList(params, row.skillParams);
    std::string text = row.GetSkillDescribe();
    for (int i = 0; i < row.skillParamsCount; ++i) {
        std::string values;
        for (int star = 0; star < kArchiveStars; ++star) {
            const auto* entry = GetParam(params, i, star);
            if (!entry) break;
            // A zero after star 0 ends the list: 10, 15, 20, 0, 0 shows as "10/15/20". A zero at
            // star 0 is still shown, so a parameter of only zeros gives "0".
            if (star > 0 && engine::ParseDouble(entry->value) == 0.0) break;
            if (!values.empty()) values += "/";
            values += entry->value;
        }
        text = engine::ReplaceAll(text, Placeholder(i), values);
    }
    return text;
}

}  // namespace progression
