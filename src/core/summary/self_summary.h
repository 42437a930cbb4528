// The menu's career panel: the statistics of all lives so far, the ranked tier and the best scenario
// records. It keeps nothing of its own and is rebuilt from the save each time it shows.
#pragma once

#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {

class SelfSummary : public engine::Panel {
public:
    explicit SelfSummary(engine::Node* parent);

    void Show() { SetActive(true); }
    void UpdateUI();
    void ShowRewriteName();
    void OnShown() override { UpdateUI(); }

    TextReplace tx_ui_career{this, "tx_ui_career"};
    engine::Label txName{this, "txName"};
    engine::Label tx{this, "tx"};
    engine::Panel objQualify{this, "objQualify", false};
    engine::Image iconBigLv{&objQualify, "iconBigLv"};
    engine::Image iconSmallLv{&objQualify, "iconSmallLv"};
    engine::Label txLv{&objQualify, "txLv"};
    engine::Label objTxQualifyNotOpen{this, "objTxQualifyNotOpen", false};
    engine::Panel objTxDramaOpen{this, "objTxDramaOpen", false};
    engine::Label txDramaRecord{&objTxDramaOpen, "txDramaRecord"};
    engine::Label objTxDramaNotOpen{this, "objTxDramaNotOpen", false};
    engine::Button btnRename{this, "btnRename"};
    engine::Button btnClose{this, "btnClose"};
};

}  // namespace core
