// The poetry quiz of a life: up to seven grade buttons that open with the life's asset level. A paid try
// asks one fill-the-blank question; a right answer pays the grade's award and finishes the grade for the
// life, a wrong one loses the fee.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "events/poetry/poetry_question.h"

namespace events {

class PoetryCtrl;

/// One grade button. `m_ChallengeGrade` is its grade index, 0 to 6.
class PoetryBtn : public engine::Button {
public:
    PoetryBtn(engine::Node* parent, PoetryCtrl& ctrl, int grade);

    PoetryCtrl& m_ctrl;
    int m_ChallengeGrade;
    engine::Panel objAward{this, "objAward"};
    engine::Label textShowAward{&objAward, "textShowAward"};
    engine::Image imgShowState{this, "imgShowState"};
    engine::Panel objFinished{this, "objFinished", false};
    bool isCanChallenge = false;
    bool isFinishied = false;

    void Init();
    /// Opens the grade with its badge, once per life; a later call does nothing.
    void SetCanChallenge(const std::string& badge);
    void BtnOnClick();
    void CallBackOfCorrectAnswer();
    void SetFinished() { objAward.SetActive(false); }
};

/// The grade dialog: the fee of an open grade, or the asset level a locked grade needs.
class PoetryHint : public engine::Panel {
public:
    PoetryHint(engine::Node* parent, PoetryCtrl& ctrl);

    PoetryCtrl& m_ctrl;
    int m_ChanllengeGrade = 0;
    engine::Panel canChangllenge{this, "canChangllenge"};
    engine::Label Text_Show{&canChangllenge, "Text_Show"};
    engine::Label Text_Cost{&canChangllenge, "Text_Cost"};
    engine::Label Text_Topic{&canChangllenge, "Text_Topic"};
    engine::Button btnChallenge{&canChangllenge, "btnChallenge"};
    engine::Panel notChangllenge{this, "notChangllenge", false};
    engine::Image Img_NeedLevel{&notChangllenge, "Img_NeedLevel"};
    engine::Label txLocked{&notChangllenge, "txLocked"};
    engine::Button btnClose{this, "btnClose"};

    void InitShowPoetryHint(bool open, int grade);
    void OnClickBtn_Chanllenge();
};

/// The award of a right answer.
class PoetryHintAward : public engine::Panel {
public:
    PoetryHintAward(engine::Node* parent, PoetryCtrl& ctrl);
    PoetryCtrl& m_ctrl;
    engine::Label text_Award{this, "text_Award"};
    engine::Button btnClose{this, "btnClose"};
    void ShowAward(int grade);
    void Close();
};

class PoetrySelectTap;

class PoetrySelectTap_Btn : public engine::Button {
public:
    PoetrySelectTap_Btn(engine::Node* parent, std::string name, PoetrySelectTap& panel);
    PoetrySelectTap& m_panel;
    engine::Label textShow{this, "textShow"};
    bool isTrueAnswer = false;
    void OnClick();
    void ShowText(const std::string& text, bool right);
};

/// The question panel: the title and the two lines, one blanked, and the answers.
class PoetrySelectTap : public engine::Panel {
public:
    PoetrySelectTap(engine::Node* parent, PoetryCtrl& ctrl);

    static constexpr int kAnswers = 4;

    PoetryCtrl& m_ctrl;
    int m_ChallengeGrade = 0;
    engine::Label textTopic{this, "textTopic"};
    engine::Label textOne{this, "textOne"};
    engine::Label textTow{this, "textTow"};
    std::array<std::unique_ptr<PoetrySelectTap_Btn>, kAnswers> m_PoetrySelectTap_Btn;
    engine::Button btnQuit{this, "btnQuit"};
    PoetryQuestion question;

    void SetReadyCchallenge(int grade);
    void SetText(engine::Label& text, const std::string& content, bool isBlank, bool isTopic);
    void QuitMidway();
};

class PoetryCtrl : public engine::Panel {
public:
    explicit PoetryCtrl(engine::Node* parent);

    static inline engine::Ref<PoetryCtrl> instance;
    static constexpr int kGrades = 7;

    engine::Label textMoney{this, "textMoney"};
    engine::Image img_LV{this, "img_LV"};
    engine::Button btnClose{this, "btnClose"};
    std::vector<std::unique_ptr<PoetryBtn>> PoetryBtnList;
    std::map<int, PoetryBtn*> poetryBtnDic;
    std::map<int, int> gradeDic;
    PoetryHint m_PoetryHint{this, *this};
    PoetrySelectTap m_PoetrySelectTap{this, *this};
    PoetryHintAward m_PoetryHintAward{this, *this};
    bool isInit = false;

    void Init();
    void SetCanChallenge(int FinishiLevel);
    void UpdateShowMoney();
    double GetAward(int grade) const;
    double GetChallengeCost(int grade) const;
    std::string GetShowtext(int grade) const;
    static int GetPoetryValueID(int grade);
    static int GetChallengeGrade(int level);
    std::string GetSpAssetLvSprite(int grade) const;
    static std::string GetGradeNumOfChinese(int grade);
    void CallBackOfCorrectAnswer(int grade);
    /// The grades answered right in this life (banquet skill 4001 counts them).
    int FinishedGrades() const;

    void Show();
    void Close();
    void OnShown() override;

private:
    engine::Routine RefreshMoneyLater();
};

}  // namespace events
