#include "family/partners/fere_person_data.h"

#include <string>

#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/partners/fere_person_base.h"
#include "foundation/sound/sound_type.h"

namespace family {

namespace {

SoundType VoiceOf(const std::string& name) { return SoundTypeFromName(name).value_or(SoundType::None); }

}  // namespace

FerePersonData FerePersonDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using namespace Util;
    const auto text = [&](const char* column) { return ToText(parse.GetFieldValue(column)); };
    FerePersonData row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.name_male = text("name_male");
    row.name_female = text("name_female");
    row.appearWords = text("appearWords");
    row.marryConditionLogic = text("marryConditionLogic");
    row.desc_2 = text("desc_2");
    row.skillParamsCount = ToInt(parse.GetFieldValue("skillParamsCount"));
    row.skillParamsLevel = text("skillParamsLevel");
    row.tag_showSPropertyLogic = ToBool(parse.GetFieldValue("tag_showSPropertyLogic"));
    row.sPropertyLogic = text("sPropertyLogic");
    row.rejectionWords_male = text("rejectionWords_male");
    row.rejectionWords_female = text("rejectionWords_female");
    row.afterMarriageWords_male = text("afterMarriageWords_male");
    row.afterMarriageWords_female = text("afterMarriageWords_female");
    row.associateCost = ToDouble(parse.GetFieldValue("associateCost"));
    row.goodFeeling_Max = ToInt(parse.GetFieldValue("goodFeeling_Max"));
    row.goodFeeling_Min = ToInt(parse.GetFieldValue("goodFeeling_Min"));
    row.strSpritePath_male = text("strSpritePath_male");
    row.strSpritePath_female = text("strSpritePath_female");
    row.strHalfSpritePath_male = text("strHalfSpritePath_male");
    row.strHalfSpritePath_female = text("strHalfSpritePath_female");
    row.iconHeadPath_male = text("iconHeadPath_male");
    row.iconHeadPath_female = text("iconHeadPath_female");
    row.rollWeight = ToFloat(parse.GetFieldValue("rollWeight"));
    row.meetWords_male = text("meetWords_male");
    row.meetWords_female = text("meetWords_female");
    for (std::size_t i = 0; i < FerePersonData::kCharacterCount; ++i)
        row.listCharacterNum[i] = ToInt(parse.GetFieldValue("listCharacterNum_" + std::to_string(i)));
    row.tag_belongHeirloom = ToBool(parse.GetFieldValue("tag_belongHeirloom"));
    row.tag_BelongOnHook = ToBool(parse.GetFieldValue("tag_BelongOnHook"));
    row.onHookLockWord = text("onHookLockWord");
    row.onHookUnlockWord = text("onHookUnlockWord");
    row.sound_beforeMgName_male = text("sound_beforeMgName_male");
    row.sound_AfterMgName_male = text("sound_AfterMgName_male");
    row.sound_rejectName_male = text("sound_rejectName_male");
    row.sound_welcomeName_male = text("sound_welcomeName_male");
    row.sound_beforeMgName_female = text("sound_beforeMgName_female");
    row.sound_AfterMgName_female = text("sound_AfterMgName_female");
    row.sound_rejectName_female = text("sound_rejectName_female");
    row.sound_welcomeName_female = text("sound_welcomeName_female");
    row.rateWarmMul = ToFloat(parse.GetFieldValue("rateWarmMul"));
    return row;
}

std::unique_ptr<FerePersonBase> FerePersonDataDBModel::BuildPerson(const FerePersonData& row) {
    auto person = ReturnFerePerson(row.ID);
    if (!person) return nullptr;
    auto& p = *person;
    p.oriData = &row;
    p.ID = row.ID;
    p.name_male = row.name_male;
    p.name_female = row.name_female;
    p.appearWords = row.appearWords;
    const auto word = engine::TrimView(row.appearWords);
    p.tag_default = word == "default";
    p.tag_roll = word == "roll";
    p.afterMarriagePropertyWords = row.desc_2;
    p.fullSkillParamCount = row.skillParamsCount;
    p.rejectionWords_male = row.rejectionWords_male;
    p.rejectionWords_famale = row.rejectionWords_female;
    p.afterMarriageWords_male = row.afterMarriageWords_male;
    p.afterMarriageWords_female = row.afterMarriageWords_female;
    p.SetAssociateCost(row.associateCost);
    p.goodFeeling_Min = row.goodFeeling_Min;
    p.goodFeeling_Max = row.goodFeeling_Max;
    p.strSpritePath_male = row.strSpritePath_male;
    p.strSpritePath_female = row.strSpritePath_female;
    p.strHalfSpritePath_male = row.strHalfSpritePath_male;
    p.strHalfSpritePath_female = row.strHalfSpritePath_female;
    p.iconHeadPath_male = row.iconHeadPath_male;
    p.iconHeadPath_female = row.iconHeadPath_female;
    p.rollWeight = row.rollWeight;
    p.marryConditionLogic = row.marryConditionLogic;
    p.tag_BelongOnHook = row.tag_BelongOnHook;
    p.meetWords_male = row.meetWords_male;
    p.meetWords_famale = row.meetWords_female;
    p.listCharacterNum.assign(row.listCharacterNum.begin(), row.listCharacterNum.end());
    p.tag_belongHeirloom = row.tag_belongHeirloom;
    p.onHookLockWord = row.onHookLockWord;
    p.onHookUnlockWord = row.onHookUnlockWord;
    p.tag_showSPropertyLogic = row.tag_showSPropertyLogic;
    p.sPropertyLogic = row.sPropertyLogic;
    if (row.ID != 0) p.SetSkillParamsList(engine::ReplaceAll(row.skillParamsLevel, "；", ";"));
    p.st_beforeMg_male = VoiceOf(row.sound_beforeMgName_male);
    p.st_afterMg_male = VoiceOf(row.sound_AfterMgName_male);
    p.st_reject_male = VoiceOf(row.sound_rejectName_male);
    p.st_welcome_male = VoiceOf(row.sound_welcomeName_male);
    p.st_beforeMg_female = VoiceOf(row.sound_beforeMgName_female);
    p.st_afterMg_female = VoiceOf(row.sound_AfterMgName_female);
    p.st_reject_female = VoiceOf(row.sound_rejectName_female);
    p.st_welcome_female = VoiceOf(row.sound_welcomeName_female);
    return person;
}

void FerePersonDataDBModel::Init() {
    auto& run = core::GameDataController::Instance();
    for (const auto& row : GetList()) {
        if (row.ID == 0) run.nullFereOriginalWeight = row.rollWeight;
        auto person = BuildPerson(row);
        if (!person) continue;  // "伴侣的里氏转换要写上哦！": an id without a class yields no partner
        run.Appointment_Persons_Datas[row.ID] = std::shared_ptr<FerePersonBase>(std::move(person));
    }
}

}  // namespace family
