// The game-over texts about partners: for a spouse at the end of the life, for one married and divorced,
// and for one dated to the top but never married; each with a male twin key.
#pragma once

#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace family {

class FerePersonBase;

class FereEvaluate : public AbstractEntity {
public:
    std::string fereContent, divorceContent, canfereContent;
    std::string fereContent_Man, divorceContent_Man, canfereContent_Man;
};

class FereEvaluateDBModel : public AbstractDBModel<FereEvaluateDBModel, FereEvaluate> {
public:
    std::string FileName() const override { return "GameOver/FereEvaluate.data"; }
    FereEvaluate MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Adds the male keys: "man" before each key.
    void Init();
    /// The key of the text about a partner of good feeling above 98, or empty.
    static std::string EvaluateKey(const FerePersonBase& fere);
};

}  // namespace family
