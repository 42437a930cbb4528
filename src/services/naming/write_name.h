// The naming dialog of the menu: it suggests a random name of a surname and a given name, and accepts
// the typed name only if the banned-name filter lets it pass. On first naming it cannot be closed.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets.h"

namespace services {

class WriteName : public engine::Panel {
public:
    /// About as long as a name of the setting gets.
    static constexpr int kCharacterLimit = 6;

    explicit WriteName(engine::Node* parent);

    /// Builds the three name lists from the language texts.
    void SelNameList();
    /// Opens the dialog with a random name; for a rename with the former name and a close button.
    void SetRollName();
    std::string GetRollName();
    /// The confirm button.
    void ActWriteName();
    void OnClickRoll();
    void OnClickClose();
    /// The hint under the field follows what was typed.
    void OnNameTyped();

    engine::Panel objWriteNameTip{this, "objWriteNameTip"};
    engine::Label txWriteNameTip{&objWriteNameTip, "txWriteNameTip"};
    engine::Panel objRewriteNameTip{this, "objRewriteNameTip", false};
    engine::Label txRewriteNameTip{&objRewriteNameTip, "txRewriteNameTip"};
    engine::Label txFormerName{this, "txFormerName", false};
    engine::InputField inF{this, "inF"};
    /// Why the typed name was changed or cannot be taken, while the player types.
    engine::Label txNameHint{this, "txNameHint", false};
    engine::Button btnRoll{this, "btnRoll"};
    engine::Button btnOk{this, "btnOk"};
    /// Drawn as the dialog's close cross.
    engine::Button objBtnClose{this, "btnClose", false};

    /// Rename mode: set by the rename buttons, and kept while the menu lives.
    bool tag_rewrite = false;
    std::vector<std::string> listName1, listName2, listName3;
};

}  // namespace services
