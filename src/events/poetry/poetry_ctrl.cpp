/*
 * Runs the poetry quiz, in which the hero pays a fee for a grade, answers one question and wins
 * that grade's award. A grade button opens the dialog, the dialog takes the fee and has the
 * question panel draw a question, and a right answer passes to the award panel, which pays and
 * marks the button as finished. The panels share the page, which supplies prices, badges and the
 * grade maps. Init must fill those maps before a question is drawn, and SetCanChallenge then opens
 * further grades by level.
 */
#include "events/poetry/poetry_ctrl.h"

#include <algorithm>
#include <array>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/drama_ctrl.h"

namespace events {

namespace {

// Both tables count from this id: Init adds the button's index for the question table, and
// GetPoetryValueID adds the grade for the value table.
constexpr int kFirstValueID = 1001;
constexpr int kPartner2007 = 2007;
constexpr double kMoneyRefreshDelay = 0.5;
// SetText shows these two in place of the part the player has to find, one for a verse line and
// one for a title.
constexpr const char* kBlankLine = "，";
constexpr const char* kBlankTitle = "《          》";
constexpr std::array<const char*, 7> kNumerals{"一", "二", "三", "四", "五", "六", "七"};

// A grade outside 1 to 6 reads the first row, so null means that the table lacks the row, not that
// the grade is out of range.
const PoetryValue* ValueRow(int grade) {
    return PoetryValueDBModel::Instance().Get(PoetryCtrl::GetPoetryValueID(grade));
}

}  // namespace

// --- A grade button ------------------------------------------------------------------------------------------

PoetryBtn::PoetryBtn(engine::Node* parent, PoetryCtrl& ctrl, int grade)
    : engine::Button(parent, "PoetryBtn" + std::to_string(grade)), m_ctrl(ctrl), m_ChallengeGrade(grade) {}

void PoetryBtn::Init() {
    // Grade 0 is open from the start; the others stay locked until PoetryCtrl::SetCanChallenge
    // reaches them.
    if (m_ChallengeGrade == 0) SetCanChallenge(m_ctrl.GetSpAssetLvSprite(0));
    objFinished.SetActive(false);
    textShowAward.SetText(Tx("tx_Code_PoetryAwardText") + Money(m_ctrl.GetAward(m_ChallengeGrade)));
    Set("text", PoetryCtrl::GetGradeNumOfChinese(m_ChallengeGrade) + " · " + m_ctrl.GetShowtext(m_ChallengeGrade));
    Set("numeral", PoetryCtrl::GetGradeNumOfChinese(m_ChallengeGrade));
    onClick.Set([this] { BtnOnClick(); });
}

void PoetryBtn::SetCanChallenge(const std::string& badge) {
    // Opening works once: repeated calls as the level rises keep the first badge and change
    // nothing.
    if (isCanChallenge) return;
    isCanChallenge = true;
    imgShowState.SetSprite(badge);
    Set("open", true);
}

void PoetryBtn::BtnOnClick() {
    Play(SoundType::Click);
    // A locked button still opens the dialog, which then shows the level needed instead of the
    // fee.
    m_ctrl.m_PoetryHint.InitShowPoetryHint(isCanChallenge, m_ChallengeGrade);
}

void PoetryBtn::CallBackOfCorrectAnswer() {
    objAward.SetActive(false);
    // A won grade can no longer be clicked, so its award is not paid again; the flag below is what
    // FinishedGrades counts.
    SetInteractable(false);
    objFinished.SetActive(true);
    isFinishied = true;
}

// --- The grade dialog ------------------------------------------------------------------------------------

PoetryHint::PoetryHint(engine::Node* parent, PoetryCtrl& ctrl)
    : engine::Panel(parent, "PoetryHint", false), m_ctrl(ctrl) {
    // The grade dialogs open over the page, whose grade buttons are made after them.
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    Title(*this, "tx_ui_poetryTitle");
    Caption(btnChallenge, "tx_ui_poetryChallenge");
    Caption(txLocked, "tx_ui_poetryLocked");
    btnChallenge.onClick.Set([this] { OnClickBtn_Chanllenge(); });
    btnClose.onClick.Set([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void PoetryHint::InitShowPoetryHint(bool open, int grade) {
    // Kept for the challenge button, whose click handler gets no grade of its own.
    m_ChanllengeGrade = grade;
    if (open) {
        Text_Show.SetText(m_ctrl.GetShowtext(grade));
        Text_Cost.SetText(Tx("tx_Code_PoetryHintCost") + Money(m_ctrl.GetChallengeCost(grade)));
        Text_Topic.SetText(
            engine::ReplaceAll(Tx("tx_ui_PoetryHintTow"), "{0}", PoetryCtrl::GetGradeNumOfChinese(grade)));
    } else {
        Img_NeedLevel.SetSprite(m_ctrl.GetSpAssetLvSprite(grade));
    }
    canChangllenge.SetActive(open);
    notChangllenge.SetActive(!open);
    SetActive(true);
}

void PoetryHint::OnClickBtn_Chanllenge() {
    auto& hero = Hero();
    const double fee = m_ctrl.GetChallengeCost(m_ChanllengeGrade);
    // Money equal to the fee is enough: with 100 and a fee of 100 the hero may play and is left
    // with 0.
    if (hero.money < fee) {
        ShowOnce(Tx("tx_Code_PoetryNotEnoughMoney"));
    } else {
        Play(SoundType::CostMoney);
        // The fee is taken before the question appears. A wrong answer or quitting midway does not
        // give it back.
        hero.money = hero.money - fee;
        m_ctrl.m_PoetrySelectTap.SetReadyCchallenge(m_ChanllengeGrade);
        // The page's money label holds plain text, so it must be refreshed after each change of
        // money.
        m_ctrl.UpdateShowMoney();
    }
    // The dialog closes whether the fee was paid or not; a new try starts from the grade button.
    SetActive(false);
}

// --- The award ------------------------------------------------------------------------------------------------

PoetryHintAward::PoetryHintAward(engine::Node* parent, PoetryCtrl& ctrl)
    : engine::Panel(parent, "PoetryHintAward", false), m_ctrl(ctrl) {
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    Title(*this, "tx_ui_poetryAward");
    btnClose.onClick.Set([this] { Close(); });
}

// Pays the award as the panel opens, not when it closes, so each call adds money and it must run
// once per right answer.
void PoetryHintAward::ShowAward(int grade) {
    const double award = m_ctrl.GetAward(grade);
    text_Award.SetText(Money(award));
    auto& hero = Hero();
    hero.money = hero.money + award;
    Play(SoundType::AddMoney);
    m_ctrl.CallBackOfCorrectAnswer(grade);
    m_ctrl.UpdateShowMoney();
    SetActive(true);
}

void PoetryHintAward::Close() {
    SetActive(false);
    Play(SoundType::Close);
    ShowHintText();
}

// --- The question ---------------------------------------------------------------------------------------------

PoetrySelectTap_Btn::PoetrySelectTap_Btn(engine::Node* parent, std::string name, PoetrySelectTap& panel)
    : engine::Button(parent, std::move(name)), m_panel(panel) {
    onClick.Set([this] { OnClick(); });
}

void PoetrySelectTap_Btn::ShowText(const std::string& text, bool right) {
    textShow.SetText(text);
    // The button remembers whether it is the right one, so OnClick compares no texts.
    isTrueAnswer = right;
}

void PoetrySelectTap_Btn::OnClick() {
    PoetryCtrl& ctrl = m_panel.m_ctrl;
    const int grade = m_panel.m_ChallengeGrade;
    // The question closes before its result is handled, so one drawn question takes one answer.
    m_panel.SetActive(false);
    if (isTrueAnswer) {
        ctrl.m_PoetryHintAward.ShowAward(grade);
        // Runs only for a right answer and after the award is paid, as does the partner check that
        // follows.
        if (auto* drama = DramaCtrl::instance.get()) drama->dramaSeason_S1.ActSkill(DramaSeason_S1_Task::task1008);
        neighbours::PartnerAppearCheck(kPartner2007);
    } else {
        Play(SoundType::ClickFail);
        // The numeral is one above the stored grade: grade 2 is shown as 三.
        ShowOnce(engine::ReplaceAll(Tx("tx_Code_PoetryAnswerError"), "{0}", PoetryCtrl::GetGradeNumOfChinese(grade)));
    }
}

PoetrySelectTap::PoetrySelectTap(engine::Node* parent, PoetryCtrl& ctrl)
    : engine::Panel(parent, "PoetrySelectTap", false), m_ctrl(ctrl) {
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    Title(*this, "tx_ui_poetryTitle");
    Caption(btnQuit, "tx_ui_poetryQuit");
    for (std::size_t i = 0; i < m_PoetrySelectTap_Btn.size(); ++i)
        m_PoetrySelectTap_Btn[i] = std::make_unique<PoetrySelectTap_Btn>(this, "answer" + std::to_string(i), *this);
    btnQuit.onClick.Set([this] { QuitMidway(); });
}

void PoetrySelectTap::SetReadyCchallenge(int grade) {
    m_ChallengeGrade = grade;
    // Translates the button's grade into the question grade read by Init; a grade missing from the
    // map draws with question grade 0.
    const auto found = m_ctrl.gradeDic.find(grade);
    const int questionGrade = found == m_ctrl.gradeDic.end() ? 0 : found->second;
    question = DrawQuestion(PoetryDataDBModel::Instance().GetList(), questionGrade, kAnswers,
                            engine::Runtime::Current().Rng(), [](const std::string& key) { return Tx(key); });
    for (std::size_t i = 0; i < m_PoetrySelectTap_Btn.size(); ++i) {
        const bool right = static_cast<int>(i) == question.rightIndex;
        // When fewer answers than buttons come back, the spare buttons get an empty text rather
        // than reading past the end.
        const std::string text = i < question.answers.size() ? question.answers[i] : std::string();
        m_PoetrySelectTap_Btn[i]->ShowText(text, right);
    }
    // Only the part being asked for is blanked. If the answer is the first line, that line becomes
    // the placeholder while the second line and the topic appear in full.
    SetText(textOne, question.lineOne, question.answerType == AnswerType::TextOne, false);
    SetText(textTow, question.lineTwo, question.answerType == AnswerType::TextTow, false);
    SetText(textTopic, question.topic, question.answerType == AnswerType::Topic, true);
    SetActive(true);
}

void PoetrySelectTap::SetText(engine::Label& text, const std::string& content, bool isBlank, bool isTopic) {
    text.SetText(isBlank ? (isTopic ? kBlankTitle : kBlankLine) : content);
    text.Set("blank", isBlank);
}

void PoetrySelectTap::QuitMidway() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- The page ---------------------------------------------------------------------------------------------------

PoetryCtrl::PoetryCtrl(engine::Node* parent) : engine::Panel(parent, "m_PoetryCtrl", false) {
    instance = this;
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_poetryTitle");
    for (int grade = 0; grade < kGrades; ++grade)
        PoetryBtnList.push_back(std::make_unique<PoetryBtn>(this, *this, grade));
    btnClose.onClick.Set([this] { Close(); });
}

// Grade 3 gives 1004. Grade 0 and anything outside 1 to 6 give 1001.
int PoetryCtrl::GetPoetryValueID(int grade) { return kFirstValueID + (grade >= 1 && grade <= 6 ? grade : 0); }

double PoetryCtrl::GetAward(int grade) const {
    const auto* row = ValueRow(grade);
    // A missing row counts as no award; the cost below falls back to 0 in the same way, which
    // makes the challenge free.
    return row ? row->award : 0;
}

double PoetryCtrl::GetChallengeCost(int grade) const {
    const auto* row = ValueRow(grade);
    return row ? row->cost : 0;
}

std::string PoetryCtrl::GetShowtext(int grade) const {
    const auto* row = ValueRow(grade);
    return row ? Tx(row->name) : std::string();
}

// Levels 2 to 7 become grades 1 to 6, so level 5 gives grade 4; other levels give grade 0.
int PoetryCtrl::GetChallengeGrade(int level) { return level >= 2 && level <= 7 ? level - 1 : 0; }

std::string PoetryCtrl::GetSpAssetLvSprite(int grade) const {
    const core::GameCtrl* hub = Hub();
    if (!hub) return {};
    const std::size_t last = hub->spAssetLv.size() - 1;
    // Grades 0 to 5 use the badge at their own index, and any other grade uses the last one.
    const std::size_t index = grade >= 0 && grade <= 5 ? static_cast<std::size_t>(grade) : last;
    return hub->spAssetLv[index];
}

std::string PoetryCtrl::GetGradeNumOfChinese(int grade) {
    // Grades start at 0 and the numerals at 一, so grade 0 gives 一; a grade without a numeral gives
    // an empty string.
    if (grade < 0 || grade >= static_cast<int>(kNumerals.size())) return {};
    return kNumerals[static_cast<std::size_t>(grade)];
}

void PoetryCtrl::Init() {
    instance = this;
    // Cleared first so that a repeated Init leaves no entries from the previous run.
    poetryBtnDic.clear();
    gradeDic.clear();
    const auto& questions = PoetryDataDBModel::Instance();
    for (std::size_t i = 0; i < PoetryBtnList.size(); ++i) {
        PoetryBtn& button = *PoetryBtnList[i];
        button.Init();
        poetryBtnDic[button.m_ChallengeGrade] = &button;
        const auto* row = questions.Get(kFirstValueID + static_cast<int>(i));
        // A missing question row is recorded as question grade 0 instead of leaving a gap in the
        // map.
        gradeDic[button.m_ChallengeGrade] = row ? row->grade : 0;
    }
    // The first money text is set half a second later by a routine, so Init itself returns without
    // touching the label.
    engine::Runtime::Current().Routines().Start(*this, RefreshMoneyLater(), "PoetryMoney");
    isInit = true;
}

engine::Routine PoetryCtrl::RefreshMoneyLater() {
    co_await engine::Seconds{kMoneyRefreshDelay};
    UpdateShowMoney();
}

// Opens the grades below the given level: level 4 opens 1, 2 and 3. Grade 0 is not in the loop
// because its button opens itself in Init.
void PoetryCtrl::SetCanChallenge(int FinishiLevel) {
    for (int grade = 1; grade < FinishiLevel; ++grade) {
        const auto found = poetryBtnDic.find(grade);
        if (found != poetryBtnDic.end()) found->second->SetCanChallenge(GetSpAssetLvSprite(grade));
    }
    // The level badge follows the same mapping as GetChallengeGrade: level 4 shows badge 3, and a
    // level outside 2 to 7 shows badge 0.
    img_LV.SetSprite(GetSpAssetLvSprite(FinishiLevel >= 2 && FinishiLevel <= 7 ? FinishiLevel - 1 : 0));
}

void PoetryCtrl::UpdateShowMoney() { textMoney.SetText(TxF("tx_code_MoneyTip", {Chinese(Hero().money)})); }

void PoetryCtrl::CallBackOfCorrectAnswer(int grade) {
    const auto found = poetryBtnDic.find(grade);
    if (found != poetryBtnDic.end()) found->second->CallBackOfCorrectAnswer();
}

int PoetryCtrl::FinishedGrades() const {
    return static_cast<int>(
        std::ranges::count_if(PoetryBtnList, [](const auto& button) { return button->isFinishied; }));
}

void PoetryCtrl::OnShown() {
    // Before Init the money text is left alone; afterwards each showing brings it up to date,
    // since money changes elsewhere while the page is closed.
    if (isInit) UpdateShowMoney();
}

void PoetryCtrl::Show() {
    Play(SoundType::Click);
    SetActive(true);
}

void PoetryCtrl::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

PoetryEntry::PoetryEntry(engine::Node* parent, PoetryCtrl& ctrl) : engine::Button(parent, "btnPoetry") {
    Caption(*this, "tx_ui_poetryEntry");
    // The handler holds a reference to the page, so the page must exist for as long as this button
    // can be clicked.
    onClick.Set([&ctrl] { ctrl.Show(); });
}

}  // namespace events
