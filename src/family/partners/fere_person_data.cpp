/*
 * Carries the partner table from text columns to the loaded partners that lives copy. MakeEntity
 * reads one table row into a plain FerePersonData; Init then walks the finished list and has
 * BuildPerson turn each row into an object of the class its id selects, filling the shared base
 * fields. The results go into the run state's Appointment_Persons_Datas, keyed by id. A partner
 * also keeps a pointer to its row, so the row list has to stay in place, unmoved, for as long as
 * partners exist.
 */
#include "family/partners/fere_person_data.h"

#include <string>

#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/partners/fere_person_base.h"
#include "foundation/sound/sound_type.h"
#include "foundation/tables/row_reader.h"

namespace family {

namespace {

// A name that matches no sound type becomes None, so a bad voice cell costs that voice and does
// not stop the load.
SoundType VoiceOf(const std::string& name) { return SoundTypeFromName(name).value_or(SoundType::None); }

}  // namespace

FerePersonData FerePersonDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    // Values are fetched by column name, so each string here must match the table's header
    // exactly, including the mixed capitals in the sound columns.
    const ReadExcel::RowReader col(parse);
    FerePersonData row;
    row.ID = col.Int("ID");
    row.name_male = col.Text("name_male");
    row.name_female = col.Text("name_female");
    row.appearWords = col.Text("appearWords");
    row.marryConditionLogic = col.Text("marryConditionLogic");
    row.desc_2 = col.Text("desc_2");
    row.skillParamsCount = col.Int("skillParamsCount");
    row.skillParamsLevel = col.Text("skillParamsLevel");
    row.tag_showSPropertyLogic = col.Bool("tag_showSPropertyLogic");
    row.sPropertyLogic = col.Text("sPropertyLogic");
    row.rejectionWords_male = col.Text("rejectionWords_male");
    row.rejectionWords_female = col.Text("rejectionWords_female");
    row.afterMarriageWords_male = col.Text("afterMarriageWords_male");
    row.afterMarriageWords_female = col.Text("afterMarriageWords_female");
    row.associateCost = col.Double("associateCost");
    row.goodFeeling_Max = col.Int("goodFeeling_Max");
    row.goodFeeling_Min = col.Int("goodFeeling_Min");
    row.strSpritePath_male = col.Text("strSpritePath_male");
    row.strSpritePath_female = col.Text("strSpritePath_female");
    row.strHalfSpritePath_male = col.Text("strHalfSpritePath_male");
    row.strHalfSpritePath_female = col.Text("strHalfSpritePath_female");
    row.iconHeadPath_male = col.Text("iconHeadPath_male");
    row.iconHeadPath_female = col.Text("iconHeadPath_female");
    row.rollWeight = col.Float("rollWeight");
    row.meetWords_male = col.Text("meetWords_male");
    row.meetWords_female = col.Text("meetWords_female");
    // Reads the columns listCharacterNum_0 to listCharacterNum_7; raising kCharacterCount asks the
    // table for further columns.
    for (std::size_t i = 0; i < FerePersonData::kCharacterCount; ++i)
        row.listCharacterNum[i] = col.Int("listCharacterNum_" + std::to_string(i));
    row.tag_belongHeirloom = col.Bool("tag_belongHeirloom");
    row.tag_BelongOnHook = col.Bool("tag_BelongOnHook");
    row.onHookLockWord = col.Text("onHookLockWord");
    row.onHookUnlockWord = col.Text("onHookUnlockWord");
    row.sound_beforeMgName_male = col.Text("sound_beforeMgName_male");
    row.sound_AfterMgName_male = col.Text("sound_AfterMgName_male");
    row.sound_rejectName_male = col.Text("sound_rejectName_male");
    row.sound_welcomeName_male = col.Text("sound_welcomeName_male");
    row.sound_beforeMgName_female = col.Text("sound_beforeMgName_female");
    row.sound_AfterMgName_female = col.Text("sound_AfterMgName_female");
    row.sound_rejectName_female = col.Text("sound_rejectName_female");
    row.sound_welcomeName_female = col.Text("sound_welcomeName_female");
    // BuildPerson does not copy this value, so a partner reaches it only through oriData.
    row.rateWarmMul = col.Float("rateWarmMul");
    return row;
}

// Gives back null when the id has no class; the caller has to test for that before using the
// result.
std::unique_ptr<FerePersonBase> FerePersonDataDBModel::BuildPerson(const FerePersonData& row) {
    auto person = ReturnFerePerson(row.ID);
    if (!person) return nullptr;
    auto& p = *person;
    // Stores the row's address, not a copy, and the default copy constructor behind Clone passes
    // the same address on. Handing BuildPerson a temporary row would leave a dangling pointer.
    p.oriData = &row;
    p.ID = row.ID;
    p.name_male = row.name_male;
    p.name_female = row.name_female;
    p.appearWords = row.appearWords;
    // Only the trimmed word is compared, and it must match in full: " roll " sets tag_roll, while
    // a trigger's word leaves both flags false. appearWords itself keeps the untrimmed text.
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
    // The partner's list gets all eight entries, including those that are zero in the table.
    p.listCharacterNum.assign(row.listCharacterNum.begin(), row.listCharacterNum.end());
    p.tag_belongHeirloom = row.tag_belongHeirloom;
    p.onHookLockWord = row.onHookLockWord;
    p.onHookUnlockWord = row.onHookUnlockWord;
    p.tag_showSPropertyLogic = row.tag_showSPropertyLogic;
    p.sPropertyLogic = row.sPropertyLogic;
    // Row 0 gets no skill parameters. For the others, full-width semicolons become ASCII ones
    // first, so "a；b" and "a;b" reach the parser as the same text.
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
        // Runs before the partner is built, so the weight of row 0 is recorded even if that id
        // yields no object.
        if (row.ID == 0) run.nullFereOriginalWeight = row.rollWeight;
        auto person = BuildPerson(row);
        if (!person) continue;  // "伴侣的里氏转换要写上哦！": an id without a class yields no partner
        // The index takes over ownership. Assigning by key means a repeated id replaces the
        // earlier partner, so the last such row wins.
        run.Appointment_Persons_Datas[row.ID] = std::shared_ptr<FerePersonBase>(std::move(person));
    }
}

}  // namespace family
