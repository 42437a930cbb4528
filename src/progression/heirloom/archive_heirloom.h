// The heirloom page of the profile archive: every heirloom in use, by quality, in colour while the
// player owns one of it now, and a popup with its skill over all its stars.
#pragma once

#include <array>
#include <string>

#include "engine/widgets.h"

namespace progression {

class HeirloomData;
class Archive_HeirloomCtrl;

class Archive_HeirloomBtn : public engine::Panel {
public:
    Archive_HeirloomBtn(engine::Node* parent, const HeirloomData& row, std::string rankSprite);

    void UpdateUI();
    void BtnOnclick();

    engine::Image Img_Head{this, "Img_Head"};
    engine::Image Img_Rank{this, "Img_Rank"};
    engine::Label Text_Msg{this, "Text_Msg"};
    engine::Button btn{this, "btn"};
    const HeirloomData* m_HeirloomData;
    std::string rankSprite;
    bool isInit = false;
};

class Archive_HeirloomCtrl : public engine::Panel {
public:
    explicit Archive_HeirloomCtrl(engine::Node* parent);

    void Init();
    /// Whether the player owns an heirloom of that row now.
    static bool IsUnlockHeirloom(const HeirloomData& row);
    void OnShown() override;

    static inline engine::Ref<Archive_HeirloomCtrl> instance;
    engine::Label txTitle{this, "txTitle"};
    engine::List<Archive_HeirloomBtn> N_Content{this, "N_Content"};
    engine::List<Archive_HeirloomBtn> R_Content{this, "R_Content"};
    engine::List<Archive_HeirloomBtn> SR_Content{this, "SR_Content"};
    engine::List<Archive_HeirloomBtn> SSR_Content{this, "SSR_Content"};
};

class Archive_Heirloom_Hint : public engine::Panel {
public:
    explicit Archive_Heirloom_Hint(engine::Node* parent);

    void ShowMsg(const HeirloomData& row, const std::string& SpriteRank);
    void Btn_CloseMsg();

    engine::Label Text_Name{this, "Text_Name"};
    engine::Image Img_Head{this, "Img_Head"};
    engine::Image Img_Rank{this, "Img_Rank"};
    engine::Label Text_skillDescribe{this, "Text_skillDescribe"};
    engine::Button btnClose{this, "btnClose"};
};

}  // namespace progression
