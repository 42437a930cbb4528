// The sound table: one row per audio file of the Sound folder, named as its SoundType member.
#pragma once

#include <string>

#include "foundation/tables/abstract_db_model.h"

class Sound : public AbstractEntity {
public:
    std::string SoundName;
    std::string Remarks;
};

class SoundDBModel : public AbstractDBModel<SoundDBModel, Sound> {
public:
    /// The folder of the audio clips in the data folder.
    static constexpr const char* path = "Sound/";

    std::string FileName() const override { return "Sound.data"; }
    Sound MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    static std::string GetSoundPath(const std::string& soundName) { return path + soundName; }
    /// Builds the sound controller from the rows, with the switches of the live save record; the table
    /// loader runs it first of all.
    void Init();
};
