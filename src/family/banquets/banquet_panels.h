// The banquet's three slot buttons, the lobby dialog that runs one attempt, and the message popup of
// rewards and level rises.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace family {

class BanquetCtrl;
enum class BanquetType : int;

class BanquetBtn : public engine::Button {
public:
    BanquetBtn(engine::Node* parent, BanquetCtrl& owner, BanquetType type);

    BanquetType m_BanquetType;
    engine::Image img_Head{this, "img_Head"};
    engine::Label text_Name{this, "text_Name"};

    void UpdateUI();
    void OnClickLobby();

private:
    BanquetCtrl& m_owner;
};

class BanquetSelectTap : public engine::Panel {
public:
    BanquetSelectTap(engine::Node* parent, BanquetCtrl& owner);

    engine::Image img_Picture{this, "img_Picture"};
    engine::Label text_Name{this, "text_Name"};
    engine::Label Text_Top{this, "Text_Top"};
    engine::Label Text_Decs{this, "Text_Decs"};
    engine::Label text_LobbyCost{this, "text_LobbyCost"};
    engine::Button btnNegotiate{this, "btnNegotiate"};
    TextReplace tx_ui_banquetNegotiate{this, "tx_ui_banquetNegotiate"};
    engine::Button btnClose{this, "btnClose"};
    /// The slot being lobbied.
    int curSelectBanquetBtn = -1;
    bool tag_ignoreClearData = false;

    void ShowMSG(BanquetType slot);
    void OnClick_Negotiate();
    void Yes();
    void NO();

private:
    void UpdateCostLine();
    BanquetCtrl& m_owner;
};

/// The popup of reward and level-up messages; closing it lets the chain go on.
class BanquetAwardHint : public engine::Panel {
public:
    explicit BanquetAwardHint(engine::Node* parent);

    engine::Label textMSG{this, "textMSG"};
    engine::Button btnClose{this, "btnClose"};

    void Show(const std::string& text);
};

}  // namespace family
