// What core asks of partners and family: the family's controllers in the two scenes, its steps of the
// table loader, its begin-game and year-turn steps, the popups that the message chains open, and the
// family's part of the end of a life.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "core/ui/caption.h"
#include "economy/spend/spend_ctrl.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_careers.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_evaluate.h"
#include "family/children/child_set_name.h"
#include "family/children/family_ctrl.h"
#include "family/dating/archive_fere.h"
#include "family/dating/fere_begin_marry.h"
#include "family/dating/fere_choose_sex.h"
#include "family/dating/fere_incident.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/mood/entertain_ctrl.h"
#include "family/mood/mood_event_ctrl.h"
#include "family/mood/remarks.h"
#include "family/partners/fere_3007_choose_skill.h"
#include "family/partners/fere_combine_tip.h"
#include "family/partners/fere_evaluate.h"
#include "family/partners/fere_person_data.h"
#include "family/partners/fere_ps_2000.h"
#include "foundation/loading/file_ctrl.h"

namespace core {

namespace {

/// The family's popups of a life that the chain opens and that core does not point to.
struct FamilyPopups {
    // AddFamilyGameParts replaces all three links together when it fills a game scene. The
    // functions that open these popups check the link first, as it is empty until then.
    engine::Ref<family::FereEncounter> encounter;
    engine::Ref<family::FereCombineTip> combineTip;
    engine::Ref<family::Fere3007ChooseSkill> choose3007;
};

// The set is held by the current runtime, so the function that fills it and those that open the
// popups reach the same object without passing it along.
FamilyPopups& Popups() { return engine::Runtime::Current().Single<FamilyPopups>(); }

// The main menu's counterpart of FamilyPopups: AddFamilyMainParts fills it, and MainHintCtrl and
// MainCtrl read it.
struct MenuPopups {
    engine::Ref<family::FereChooseSex> chooseSex;
    engine::Ref<family::HintWithFere_Main> fereHint;
    engine::Ref<family::Archive_FereCtrl> album;
};

MenuPopups& MenuParts() { return engine::Runtime::Current().Single<MenuPopups>(); }

constexpr int kEvaluateChance = 30;

}  // namespace

namespace links {

// Works in two stages: first the parts are created, then the hub, the hints and the popup set are
// pointed at them. A part added here but not wired stays null in the hub, and the GameCtrl methods
// below then quietly do nothing for it.
void AddFamilyGameParts(GameScene& scene) {
    auto& hub = scene.hub;
    auto& hints = scene.hints;
    auto& moods = scene.Add<family::MoodEventCtrl>(&scene);
    auto& children = scene.Add<family::ChildCtrl>(&scene);
    auto& entertain = scene.Add<family::EntertainCtrl>(&scene);
    auto& family = scene.Add<family::FamilyCtrl>(&scene);
    auto& banquets = scene.Add<family::BanquetCtrl>(&scene);
    auto& incident = scene.Add<family::FereIncident>(&scene);
    auto& beginMarry = scene.Add<family::FereBeginMarry>(&scene);
    auto& jobAsk = scene.Add<family::ChildSetJobAsk>(&scene);
    auto& delegate = scene.Add<family::ChildDelegate>(&scene);
    auto& setName = scene.Add<family::ChildSetName>(&scene);
    auto& encounter = scene.Add<family::FereEncounter>(&scene);
    auto& combineTip = scene.Add<family::FereCombineTip>(&scene);
    auto& choose3007 = scene.Add<family::Fere3007ChooseSkill>(&scene);
    auto& awardHint = scene.Add<family::BanquetAwardHint>(&scene);
    // The economy's spending menu on the pastimes screen.
    family::links::SetSpendMenu(&scene.Add<economy::SpendCtrl>(&entertain));
    // The two panels point at each other, so both must exist before either link can be set.
    jobAsk.childDelegate = &delegate;
    delegate.childSetJobAsk = &jobAsk;
    hub.moodEventCtrl = &moods;
    hub.childCtrl = &children;
    hub.entertainCtrl = &entertain;
    // The dating controller is a member of the entertainment controller, so this pointer is good
    // just as long as its owner. The same holds for fereCtrl and childShow, which are members of
    // the family controller.
    hub.dateCtrl = &entertain.dateCtrl;
    hub.familyCtrl = &family;
    hub.fereCtrl = &family.fereCtrl;
    hub.childShow = &family.childShow;
    hub.m_BanquetCtrl = &banquets;
    hub.fereIncident = &incident;
    hub.fereBeginMarry = &beginMarry;
    hub.childSetJobAsk = &jobAsk;
    hub.childDelegate = &delegate;
    hints.childSetName = &setName;
    hints.fereEncounter = &encounter;
    hints.fereCombineTip = &combineTip;
    hints.fere3007ChooseSkill = &choose3007;
    hints.m_BanquetAwardHint = &awardHint;
    // The order must follow the fields of FamilyPopups: encounter, combine tip, 3007 choice.
    Popups() = {&encounter, &combineTip, &choose3007};
    // The house tab shows the economy's house panel, made before the family's parts; the heirlooms have
    // no panel of a life to put under their tab.
    family.BindTabs(scene.Find("HouseCtrl"), nullptr);
}

void AddFamilyMainParts(MainScene& scene) {
    auto& chooseSex = scene.Add<family::FereChooseSex>(&scene);
    auto& fereHint = scene.Add<family::HintWithFere_Main>(&scene);
    auto& album = scene.Add<family::Archive_FereCtrl>(&scene);
    MenuParts() = {&chooseSex, &fereHint, &album};
}

// Stores the steps without running them; a table is read when the loader calls its step. The child
// evaluation table is not among them and is loaded through GameCtrl::ChildEvaluationTableInit.
void AddFamilyLoadSteps(FileCtrlSteps& steps) {
    steps.Remark_Content_data = [] { family::Remark_Content_dataDBModel::Instance().Init(); };
    steps.Remark_Condition_data = [] { family::Remark_Condition_dataDBModel::Instance().Init(); };
    steps.FerePersonData = [] { family::FerePersonDataDBModel::Instance().Init(); };
    steps.CharacterData = [] { family::CharacterDataDBModel::Instance().Init(); };
    steps.JobData = [] { family::JobDataDBModel::Instance().Init(); };
    steps.FereEvaluate = [] { family::FereEvaluateDBModel::Instance().Init(); };
}

/// The first of the hero's spouses in the running life, if any.
family::FerePersonBase* FirstPartner() {
    const auto& spouses = Player::Instance().listFere;
    return spouses.empty() ? nullptr : spouses.front().get();
}

// No value means that the hero has no spouse, which callers can tell apart from a spouse whose
// icon name is empty.
std::optional<std::string> FirstPartnerHalfIcon() {
    if (auto* partner = FirstPartner()) return partner->GetHalfIcon();
    return std::nullopt;
}

bool FirstPartnerMale() {
    // Before the first marriage the guide speaks of the partners the hero meets, of the sex chosen.
    auto* partner = FirstPartner();
    // With a spouse the first one's sex decides, even if it differs from the chosen one: a male
    // first spouse gives true whatever ChosenSex() says.
    return (partner ? partner->sex : family::life::ChosenSex()) == ::Sex::Male;
}

void MarkEntertainGuid() {
    auto* hub = GameCtrl::instance.get();
    if (hub && hub->entertainCtrl) hub->entertainCtrl->isGuid = true;
}

}  // namespace links

// --- Begin-game steps -------------------------------------------------------------------------------------

void GameCtrl::ResetBanquetLevelUpHint() {
    // BanquetChainRanEmpty sets this flag again once the banquet messages have run out, so it
    // stays false from here until then.
    if (m_BanquetCtrl) m_BanquetCtrl->tag_allowShowLvUpHintAtOnce = false;
}
void GameCtrl::ChildrenPanelInit() {
    if (childShow) childShow->Init();
}
void GameCtrl::MoodEventsInit() {
    if (moodEventCtrl) moodEventCtrl->Init();
}
void GameCtrl::EntertainmentInit() {
    if (entertainCtrl) entertainCtrl->Init();
}
void GameCtrl::BanquetsInit() {
    if (m_BanquetCtrl) m_BanquetCtrl->Init();
}

// --- Year-turn steps ----------------------------------------------------------------------------------------

void GameCtrl::ResetFeatureYearFlags() {
    // The new year starts with the flag down, just as a new game does in ResetBanquetLevelUpHint.
    if (m_BanquetCtrl) m_BanquetCtrl->tag_allowShowLvUpHintAtOnce = false;
    if (entertainCtrl) entertainCtrl->ShowBetRateUp(false);
}
// Takes the first row whose triggerSection is not below the mood as the mood's band, so the rows
// must be sorted by rising triggerSection. With sections 20 and 80, a mood of 50 passes the first
// row and lands on the second, and a mood of 20 still belongs to the first. A mood above the last
// section falls out of the loop and gets the calm text.
std::string GameCtrl::MoodBandHint(int mood) const {
    using family::MoodEventSkill;
    for (const auto& row : family::MoodTriggerDataDBModel::Instance().GetList()) {
        if (mood > row.triggerSection) continue;
        const std::string chance = engine::FormatFloat(row.triggerRate);
        // A band that cannot trigger counts as calm. The search stops here, as going on would
        // describe a band that the mood is not in.
        if (row.triggerRate <= 0) break;
        if (row.specialEventID == MoodEventSkill::kHighMood) {
            // Rounds instead of cutting off, so that a product such as 28.9999 is shown as 29 and
            // not 28.
            const auto share = static_cast<long long>(std::lround(MoodEventSkill::kHighMoodShare * 100));
            return engine::Format(family::life::Text("tx_ui_moodBandHigh"), {chance, std::to_string(share)});
        }
        if (row.specialEventID == MoodEventSkill::kLowMood)
            return engine::Format(family::life::Text("tx_ui_moodBandLow"), {chance});
        // A band with some other event also gets the calm text, since there are texts for the high
        // and the low mood alone.
        break;
    }
    return family::life::Text("tx_ui_moodBandCalm");
}
void GameCtrl::MoodEvents() {
    if (moodEventCtrl) moodEventCtrl->CheckEventHappen();
}
void GameCtrl::ChildrenYear() {
    if (childCtrl) childCtrl->NextYear();
}
void GameCtrl::ChildUpkeep() {
    // The check comes first, and a child is made to grow up early only when it fails; the text
    // passed along gives lack of money as the reason.
    if (childCtrl && !childCtrl->CanGrowUpAllChildren())
        childCtrl->BecomePoorestGrowUp(family::life::Text("tx_code_NoMoneyForChild"));
}
void GameCtrl::PartnerIncidents() {
    if (fereIncident) fereIncident->CheckFereIncident();
}
// False means that there is no family controller and nothing was opened.
bool GameCtrl::OpenFamilyPanel() {
    if (!familyCtrl) return false;
    // The panel's tabs start with none shown: the first opening shows the spouses.
    auto& tabs = familyCtrl->tabCtrl_Normal_redPoint;
    // Looks for a selected tab among the buttons, skipping empty entries. On a later opening one
    // is found, so the tab the player last used stays in place.
    const bool anyTabShown =
        std::any_of(tabs.btns.begin(), tabs.btns.end(), [](const auto& tab) { return tab && tab->Flag("selected"); });
    if (!anyTabShown) tabs.ShowFirstTab();
    familyCtrl->ShowFamily();
    return true;
}

void GameCtrl::OpenEntertainment() {
    if (entertainCtrl) entertainCtrl->OnClickEntertain();
}

void GameCtrl::HideFamilyPanel() {
    if (familyCtrl) familyCtrl->SetActive(false);
}

// --- Values and effects ---------------------------------------------------------------------------------------

const MoodAmounts& GameCtrl::MoodAmountsOfLife() const {
    // One object serves all calls and is overwritten by each, so a caller that wants to compare
    // two moments must copy the values and not keep the reference.
    static MoodAmounts amounts;
    if (!moodEventCtrl) return amounts = MoodAmounts{};
    const auto& m = *moodEventCtrl;
    // Filled by position, so the order must match the fields of MoodAmounts. Two swapped entries
    // of the same type would still compile and would exchange, say, a gain and a loss.
    amounts = {m.assetAdd,     m.assetSub,        m.industryAdd,     m.industrySub,     m.goodsAdd,
               m.goodsSub,     m.salinaAdd,       m.salinaSub,       m.fereIncidentAdd, m.fereIncidentSub,
               m.fereMarryAdd, m.fightChickenWin, m.fightChickenLose};
    return amounts;
}
void GameCtrl::BanquetReputationChanged() {
    if (auto* banquets = family::BanquetCtrl::instance.get()) banquets->AfterReputationChange();
}
void GameCtrl::DatingEmptyRollRateUpdate(float rollNullFereRate) {
    // Starts from the default rate and not from the current one, so repeated calls do not pile up:
    // with a default of 10, a factor of 0.5 gives 5 however often it is applied.
    if (dateCtrl) dateCtrl->nullFereBingoRateFact = dateCtrl->nullFereBingoRateDaefault * rollNullFereRate;
}
void GameCtrl::HighMoodPartnerCheck() {
    if (dateCtrl && dateCtrl->ferePs_2005) dateCtrl->ferePs_2005->CheckAppearCondition();
}
std::string GameCtrl::ChildName(family::ChildEntity& child) const { return child.name; }
bool GameCtrl::ChildIsMale(family::ChildEntity& child) const { return child.sex == ::Sex::Male; }
// Gives 0 outside a life, the same as for a hero without children.
int GameCtrl::ChildCount() const { return childCtrl ? static_cast<int>(childCtrl->Children().size()) : 0; }
double GameCtrl::PartnerRollCount() const { return dateCtrl ? dateCtrl->roundNum : 0; }

// --- The end of a life --------------------------------------------------------------------------------------------

void GameCtrl::ChildEvaluationTableInit() { family::ChildEvaluateDBModel::Init(); }

// Gathers the people whose good feeling is above 98, married or not, and gives at most two lines
// about them, joined by a line break. The result differs between calls because draws are involved,
// so a caller that shows it twice should keep the string.
std::string GameCtrl::SpouseLines() const {
    if (!dateCtrl) return {};
    std::vector<family::FerePersonBase*> close;
    for (const auto& [id, fere] : dateCtrl->dicFere)
        if (fere->curGoodFeeling > 98) close.push_back(fere.get());
    // An empty result stands for no line: the person has no key, the text is the word "null", or
    // the draw failed. The joining loop below drops such results.
    const auto line = [](const family::FerePersonBase& fere) -> std::string {
        const auto key = family::FereEvaluateDBModel::EvaluateKey(fere);
        if (key.empty()) return {};
        const auto text = family::life::Text(key);
        // The draw runs from 0 to 99 and values above 30 drop the line, so 0 to 30 keep it: 31
        // cases in 100. The "null" test stands first, so a person without a text uses up no draw,
        // and swapping the two would shift the later draws of the generator.
        if (text == "null" || family::life::Draw(0, 100) > kEvaluateChance) return {};
        return text;
    };
    std::vector<std::string> lines;
    if (close.size() == 1) {
        lines.push_back(line(*close[0]));
    } else if (close.size() == 2) {
        lines = {line(*close[0]), line(*close[1])};
    } else if (close.size() > 2) {
        // Picks one person at random and a neighbour in the list, so the two are always different.
        // With five people, a draw of 1 pairs 1 with 2, and a draw of 4, the last, pairs 4 with 3.
        // The step back cannot go below 0, as there are at least three people here.
        const auto a = static_cast<std::size_t>(family::life::Draw(0, static_cast<int>(close.size())));
        const auto b = a + 1 == close.size() ? a - 1 : a + 1;
        lines = {line(*close[a]), line(*close[b])};
    }
    std::string joined;
    // The line break is put in just before a second text, so one missing line leaves no blank row.
    for (const auto& text : lines)
        if (!text.empty()) joined += (joined.empty() ? "" : "\n") + text;
    return joined;
}

// Picks the table row by the number of children, the hero's total money, the number of spouses and
// the best child property. No value comes back outside a life or when no row fits.
std::optional<GameCtrl::ChildEvaluationText> GameCtrl::ChildEvaluation() const {
    if (!childCtrl || !m_Player) return std::nullopt;
    const float best = childCtrl->GetMaxProperty();
    const auto children = childCtrl->Children();
    const auto* row =
        family::ChildEvaluateDBModel::GetEvaluateContent(static_cast<int>(children.size()), m_Player->GetTotalMoney(),
                                                         static_cast<int>(m_Player->listFere.size()), best);
    if (!row) return std::nullopt;
    // The name starts unset and stays so for a row with another childNameType, or when the child
    // it calls for does not exist.
    ChildEvaluationText text{row->evaluate, std::nullopt};
    // Types 1 and 2 name the best child, and type 3 names one drawn from all children. Without a
    // best child, types 1 and 2 give no name and do not fall back to a random one. The empty check
    // on type 3 keeps the draw from running on an empty range.
    if ((row->childNameType == 1 || row->childNameType == 2) && childCtrl->bestChild)
        text.childName = childCtrl->bestChild->name;
    else if (row->childNameType == 3 && !children.empty())
        text.childName =
            children[static_cast<std::size_t>(family::life::Draw(0, static_cast<int>(children.size())))]->name;
    return text;
}

// --- The hero's spouses -----------------------------------------------------------------------------------------

void Player::ClearFereLoveTime() {
    // The panel is refreshed right after the reset, as it would otherwise go on showing the old
    // count.
    auto* spouses = family::life::Spouses();
    if (!spouses) return;
    spouses->fereMsg.loveTime = 0;
    spouses->fereMsg.Update_UI();
}

// --- The year's spouse lines and the waiting job questions ---------------------------------------------------------

void GameHintCtrl::RecordFere(family::FerePersonBase& fere, SummaryHintType type) {
    // Reads the spouse's name, icon, short property and value at the time of the call, so it must
    // be called while they hold what the summary is to show.
    FereHintEvent record;
    record.income_name = fere.GetName();
    record.icon = fere.GetIconHead();
    record.textContent = fere.GetShortProperty();
    record.hintType = type;
    record.value = fere.GetSummaryHintValue();
    FereHintList.push_back(std::move(record));
}

void GameHintCtrl::RecordFereForFere3007(family::FerePersonBase& fere, const std::string& text) {
    // An empty text adds no row. Unlike RecordFere, this method sets no hintType, so the record
    // keeps its default.
    if (text.empty()) return;
    FereHintEvent record;
    record.income_name = fere.GetName();
    record.icon = fere.GetIconHead();
    record.textContent = text;
    record.value = fere.GetSummaryHintValue();
    FereHintList.push_back(std::move(record));
}

void GameHintCtrl::EnsureChildAskJobHint() {
    // A child that left with its parent is no longer asked; one already gone leaves an empty link.
    std::erase_if(childAskSetJobEventList, [](const auto& child) { return !child || child->tag_takeAway; });
}

// --- The popups that the chains open -------------------------------------------------------------------------------

void GameHintCtrl::RefreshDatingItems() {
    if (auto* dating = family::life::Dating()) dating->ChooseFemale();
}

bool GameHintCtrl::OpenFirstSpouseChoice() {
    auto* hub = GameCtrl::instance.get();
    // A choice needs at least two default partners; with one or none the result is false and no
    // panel opens.
    if (!hub || !hub->fereBeginMarry || !hub->dateCtrl || hub->dateCtrl->listDefaultFere.size() < 2) return false;
    hub->fereBeginMarry->Init();
    return true;
}

bool GameHintCtrl::OpenBanquetAward(const std::string& text) {
    if (!m_BanquetAwardHint) return false;
    m_BanquetAwardHint->Show(text);
    return true;
}

// Level-ups share the popup of the awards, so a change to that popup shows in both.
bool GameHintCtrl::OpenBanquetLevelUp(const std::string& text) { return OpenBanquetAward(text); }

bool GameHintCtrl::OpenFere3007Choice() {
    auto* choice = Popups().choose3007.get();
    // The two partners must be picked before the popup is shown. If that fails, the popup stays
    // closed and the result is false.
    if (!choice || !choice->PickUpTwoFere()) return false;
    choice->Show();
    return true;
}

bool GameHintCtrl::OpenFereIncident() {
    auto* incident = family::life::Incidents();
    if (!incident) return false;
    incident->Init();
    return true;
}

bool GameHintCtrl::OpenChildJobQuestion(family::ChildEntity& child) {
    auto* hub = GameCtrl::instance.get();
    // A child can leave with its parent while its question waits, so the mark is tested again here
    // at the moment of opening.
    if (!hub || !hub->childSetJobAsk || child.tag_takeAway) return false;
    hub->childSetJobAsk->Init(child);
    return true;
}

void GameHintCtrl::RemoveUnmarriedPregnant() {
    // Removes empty links and spouses who are no longer married, such as one divorced between
    // being queued and the naming.
    std::erase_if(pregnentFereEventList, [](const auto& fere) { return !fere || !fere->tag_Marry; });
}

bool GameHintCtrl::OpenChildNaming(family::FerePersonBase& fere) {
    if (!childSetName) return false;
    // One spouse's babies at a time: the next spouse waits until this naming is confirmed.
    if (childSetName->IsActiveSelf()) {
        // Goes back to the front, so this spouse is next and keeps her place before the others.
        // True is returned because the request has been dealt with, though no new popup opened.
        pregnentFereEventList.insert(pregnentFereEventList.begin(), &fere);
        return true;
    }
    return childSetName->Init(fere);
}

bool GameHintCtrl::OpenFereEncounter(const HintEvent& item) {
    auto* popup = Popups().encounter.get();
    // The message's parameter can hold different types. get_if gives null for another type, and
    // the check below also turns away a link that is empty.
    const auto* fere = std::get_if<engine::Ref<family::FerePersonBase>>(&item.param);
    if (!popup || !fere || !*fere) return false;
    popup->Init(**fere, item.text);
    return true;
}

bool GameHintCtrl::OpenFereCombineTip(const HintEvent& item) {
    auto* tip = Popups().combineTip.get();
    if (!tip) return false;
    tip->Show(item.text);
    return true;
}

void GameHintCtrl::ShowDateRedPoint() {
    if (auto* entertain = family::life::Entertain()) entertain->ShowDateRedPoint();
}

void GameHintCtrl::BanquetChainRanEmpty() {
    if (auto* banquets = family::BanquetCtrl::instance.get()) banquets->tag_allowShowLvUpHintAtOnce = true;
}

// Moves pregnant spouses into the naming queue. The conditional yields a copy of the list, empty
// without a hero, but its links lead to the same spouses, so clearing the flag acts on the real
// ones.
void GameHintCtrl::GetPregnentFere() {
    for (const auto& spouse : m_Player ? m_Player->listFere : Player::FereList{})
        if (spouse && spouse->tag_pregnent && spouse->tag_Marry) {
            // Clearing the flag as the spouse is queued keeps the next call from queuing the same
            // pregnancy twice. A pregnant partner who is not married is passed over and keeps the
            // flag.
            spouse->tag_pregnent = false;
            pregnentFereEventList.emplace_back(spouse.get());
        }
}

bool MainHintCtrl::OpenFereHint(const HintWithFereEvent& item) {
    auto* popup = MenuParts().fereHint.get();
    if (!popup) return false;
    // Set only once the popup is known to exist; on the false path it keeps its earlier value.
    hintWithFere = popup;
    popup->Init(item);
    return true;
}

bool MainHintCtrl::OpenFereSexChoice() {
    auto* popup = MenuParts().chooseSex.get();
    if (!popup) return false;
    popup->Init();
    return true;
}

void MainCtrl::PartnerAlbumInit() {
    if (auto* album = MenuParts().album.get()) album->Init();
}

}  // namespace core
