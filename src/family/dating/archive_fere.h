// The partner page of the menu's archive: one entry per partner, locked ones as silhouettes, the others
// with how often the hero married them over all lives, and a detail view with the portrait, the skill at
// all four levels and a voice line. Also the menu's message beside a partner portrait.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/hint_event.h"
#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"

namespace family {

class Archive_FereCtrl;

/// A copy of the partner of that id as the life's tables hold it, shown as of the sex given; null for an
/// id the tables lack.
std::unique_ptr<FerePersonBase> CopyOfPartner(int id, ::Sex sex);

class Archive_FereBtn : public engine::Button {
public:
    Archive_FereBtn(engine::Node* list, Archive_FereCtrl& owner, int id);

    int fereID = 0;
    std::unique_ptr<FerePersonBase> curFere;
    engine::Label Text_MarriedCount{this, "Text_MarriedCount"};
    engine::Label Text_Name{this, "Text_Name"};
    engine::Image Img_Head{this, "Img_Head"};
    bool isUnlockFere = false;

    void ShowMsg(bool remake);
    void Btn_ShoweMsg();

private:
    void Remake();
    Archive_FereCtrl& m_owner;
};

class Archive_FereCtrl : public engine::Panel {
public:
    static constexpr const char* kInk = "#33261D";
    static constexpr const char* kJade = "#3D7F68";
    static constexpr const char* kFaded = "#8A7D69";

    explicit Archive_FereCtrl(engine::Node* parent);
    ~Archive_FereCtrl() override;

    static inline engine::Ref<Archive_FereCtrl> instance;

    engine::Panel ScrollView{this, "ScrollView"};
    engine::List<Archive_FereBtn> content{&ScrollView, "content"};
    engine::Panel Msg{this, "Msg", false};
    engine::Label Text_Name{&Msg, "Text_Name"};
    engine::Label Text_SKill{&Msg, "Text_SKill"};
    engine::Image Img_Fere{&Msg, "Img_Fere"};
    engine::Button btnPlaySound{&Msg, "btnPlaySound"};
    engine::Button btnCloseMsg{&Msg, "btnCloseMsg"};
    TextReplace tx_ui_archivePlaySound{&Msg, "tx_ui_archivePlaySound"};
    TextReplace tx_ui_archiveCloseMsg{&Msg, "tx_ui_archiveCloseMsg"};
    /// Name and count colours of an entry married in some life, and of one locked or never married.
    std::string colorName_Married = kInk, colorName_Lock = kFaded;
    std::string colorMsg_Married = kJade, colorMsg_Lock = kFaded;
    FerePersonBase* curFere = nullptr;
    SoundType curPlayFereSound = SoundType::None;
    bool isInit = false;
    std::vector<Archive_FereBtn*> FereBtn_List;

    void Init();
    void UpdateFereMsg(bool remake);
    void Btn_PlaySound();
    void Btn_CloseMag();

    void OnShown() override;
    void OnHidden() override;
};

class HintWithFere_Main : public engine::Panel {
public:
    explicit HintWithFere_Main(engine::Node* parent);

    engine::Image icon{this, "icon"};
    engine::Label txWord{this, "txWord"};
    engine::Button btnClose{this, "btnClose"};

    void Init(const core::HintWithFereEvent& record);
    void Close();
};

}  // namespace family
