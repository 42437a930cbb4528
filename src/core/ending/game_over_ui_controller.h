// The end of a life: a short life story typed out letter by letter, the record lines, the highest and
// final fortune, the achievements of the life, and the way back to the menu. Composing the screen scores
// the life into the save record; once the story is complete the result is reported to the game server.
// A ranked life shows the ranked settlement instead, with the same scoring and report.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ending/over_talent_p_data.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {

class Player;

/// One step of the end screen's tutorial: a bubble with a text, and the node it lifts above the dimming.
class OverGuideStep : public engine::Panel {
public:
    OverGuideStep(engine::Node* parent, std::string name, std::string textKey);

    void ChangeToGuid();
    void Recover();

    engine::Label txText{this, "txText"};
    engine::Button btnNext{this, "btnNext", false};
    engine::Ref<engine::Node> target;
};

class GameOverUIController : public engine::Panel {
public:
    explicit GameOverUIController(engine::Node* parent);
    ~GameOverUIController() override;

    void Init();
    /// Opens the end of a life; the final total assets are already in Player::gameOverMoney.
    void SetGameoverMsg();
    void ShowOverGuid(int guid_No);
    /// The life's state is reset before the menu is loaded.
    void ResetData();
    void LoadMainScene();
    void GameOverShare();
    void OnClickDetial();
    void CloseDetial();
    void ClearAllHintRecord();
    void CloseGuid();
    void BeforeShare();
    void AfterShare();
    /// Completes the screen at once, at most once: the whole story, the buttons and the report.
    void ShowAllRecord();
    std::string GetGuestId();

    // --- Scoring ---------------------------------------------------------------------------------------------
    void CheckUnlockRollIdentity();
    void UpdateLocalSelfData();
    void SaveCumulationData();
    std::int32_t GetSciencePoint();

    // --- The screen --------------------------------------------------------------------------------------------
    /// Any tap on the screen; two within `interval` complete it at once.
    engine::Button btnScreen{this, "btnScreen"};
    engine::Label base_text{this, "base_text"};
    engine::Panel content{this, "content"};
    engine::Label record_UI{&content, "record_UI"};
    engine::Panel money_Obj{this, "money_Obj", false};
    TextReplace tx_ui_maxAssets{&money_Obj, "tx_ui_maxAssets"};
    TextReplace tx_ui_finalAssets{&money_Obj, "tx_ui_finalAssets"};
    engine::Label maxMoney_text{&money_Obj, "maxMoney_text"};
    engine::Label finalMoney_text{&money_Obj, "finalMoney_text"};
    engine::Panel Button_Obj{this, "Button_Obj", false};
    engine::Panel objBtns_ACM{&Button_Obj, "objBtns_ACM", false};
    engine::Button Ok_Button_ACM{&objBtns_ACM, "Ok_Button_ACM"};
    engine::Button Share_Button_ACM{&objBtns_ACM, "Share_Button_ACM"};
    engine::Panel tfACMContent{&objBtns_ACM, "tfACMContent"};
    engine::Panel objBtns_NoACM{&Button_Obj, "objBtns_NoACM", false};
    engine::Button Ok_Button{&objBtns_NoACM, "Ok_Button"};
    engine::Button Share_Button{&objBtns_NoACM, "Share_Button"};
    engine::Button btnDetial{&Button_Obj, "btnDetial"};
    engine::Panel detial_Obj{this, "detial_Obj", false};
    engine::Label txDetialTitle{&detial_Obj, "txDetialTitle"};
    /// Every record line of the life, to read at leisure.
    engine::Label txDetialRecords{&detial_Obj, "txDetialRecords"};
    engine::Button btnCloseDetial{&detial_Obj, "btnCloseDetial"};
    engine::Button objBackToQualifying{this, "objBackToQualifying", false};
    engine::Button objBackToQualifying2{this, "objBackToQualifying2", false};
    /// The end screen's tutorial in the first life: the story, the award, the OK button (without
    /// achievements), the OK button (with them).
    std::vector<OverGuideStep*> guid_list;
    std::vector<std::unique_ptr<engine::Node>> acmRows;

    // --- The story ------------------------------------------------------------------------------------------------
    /// The story with "/" where each highlighted value goes, the values, and the whole story.
    std::string base_str;
    std::vector<std::string> evaluationList;
    std::string evaluation_str;
    std::string over_str, date_str, child_str;
    float letterPause = 0.05f;
    float interval = 0.3f;
    double t1 = -1, t2 = 0;
    bool tag_ShowAllRecordFinished = false;
    bool tag_DoubleClick = false;
    bool tag_UpdateRecordPos = false;
    int curRecordNum = -1;
    Player* m_Player = nullptr;
    std::vector<std::string> recordList;
    std::vector<OverTalentPData> TalentPointList;

private:
    void NormalEnding();
    void RankedEnding();
    /// Composes the story and scores the life.
    void CommonGameover();
    void ComposeOpening();
    void ComposeHouse();
    void ComposeFamily();
    void ComposeChildren();
    std::string GetRemark() const;
    void ShowAchievementList();
    engine::Routine TypeTextLine();
    void StoryComplete();
    void OnScreenTap();
    void SendMsgToServer(const std::string& name, int age, std::int64_t money, int curIntegral);

    OverGuideStep m_guideStory, m_guideAward, m_guideOkNoAcm, m_guideOkAcm;
    engine::Scheduler::Id m_typing = 0;
};

}  // namespace core
