/*
 * Turns rows of the sound table into records, then hands their ids and file names to the sound
 * controller.
 */
#include "foundation/sound/sound_db_model.h"

#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

Sound SoundDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    Sound sound;
    sound.ID = Util::ToInt(parse.GetFieldValue("ID"));
    sound.SoundName = Util::ToText(parse.GetFieldValue("SoundName"));
    sound.Remarks = Util::ToText(parse.GetFieldValue("Remarks"));
    return sound;
}

void SoundDBModel::Init() {
    std::vector<SoundRow> rows;
    rows.reserve(GetList().size());
    for (const auto& sound : GetList()) rows.push_back({sound.ID, sound.SoundName});
    // Both lambdas return references, so setting a switch through them changes the field in the
    // save record itself.
    SoundCtrl::instance().Init(rows, {[]() -> bool& { return PlayerPrfsTools::PlayData().tag_Sound; },
                                      []() -> bool& { return PlayerPrfsTools::PlayData().tag_BgSound; }});
}
