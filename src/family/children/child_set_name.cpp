/*
 * Runs the dialog in which the player names a spouse's newborn baby or twins. Init builds one row
 * per baby, each row lets the player type or roll a name and choose a grow-up type, and AffirmName
 * checks the names, stores them and hands the babies to the family. Both outcomes of AffirmName
 * continue the event chain.
 */
#include "family/children/child_set_name.h"

#include "core/messages/game_hint_ctrl.h"
#include "engine/text.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_show.h"
#include "family/children/family_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_person_base.h"

namespace family {

namespace {

constexpr int kTwinsMission = 1047;
constexpr const char* kBlue = "#7FB2E5FF";

}  // namespace

// The twin's cost is passed as a callback, not a number, because its grow-up type can still change
// while the dialog is open. A single baby has no twin and adds 0.
ChildSetNameItem::ChildSetNameItem(engine::Node* list, ChildEntity& baby, ChildEntity* twin)
    : engine::Node(list, ""), entity(&baby), brotherEntity(twin), growUp(this, [this] {
          auto* other = brotherEntity.get();
          return other ? other->GrowUpCost() : 0.0;
      }) {
    iFd.SetCharacterLimit(ChildSetName::kNameLimit);
    iFd.SetContent(engine::InputField::Content::Name);
    iFd.SetTextWithoutNotify(baby.name);
    txSex.SetText(baby.GetSexName());
    imgSex.SetColor(kBlue);
    imgSex.SetSprite(baby.GetSexIcon());
    bg.Set("girl", baby.sex == ::Sex::Female);
    btnRoll.onClick.Add([this] { RollName(); });
    growUp.Bind(baby);
    growUp.UpdateColors();
}

// The rolled name is written to the baby at once, while typed text reaches it only in AffirmName.
void ChildSetNameItem::RollName() {
    auto* baby = entity.get();
    if (!baby) return;
    life::Play(SoundType::Click);
    baby->SetName();
    iFd.SetTextWithoutNotify(baby->name);
}

ChildSetName::ChildSetName(engine::Node* parent) : engine::Panel(parent, "ChildSetName", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnAffirm.onClick.Add([this] { AffirmName(); });
}

// Builds one digit per baby, 1 for a girl and 0 for a boy. Mixed twins share one key in either
// order, and any other number of babies gives an empty key, which Init shows as empty text.
std::string ChildSetName::SexWordsKey(const std::vector<ChildEntity*>& babies) {
    std::string code;
    for (const auto* baby : babies) code += baby->sex == ::Sex::Female ? "1" : "0";
    if (code == "0") return "tx_code_child_0";
    if (code == "1") return "tx_code_child_1";
    if (code == "00") return "tx_code_child_2";
    if (code == "11") return "tx_code_child_3";
    if (code == "01" || code == "10") return "tx_code_child_4";
    return "";
}

bool ChildSetName::Init(FerePersonBase& spouse) {
    // One spouse's babies at a time: a second opening would leave the first ones unnamed.
    if (IsActiveSelf()) return false;
    fere = &spouse;
    std::vector<ChildEntity*> babies;
    for (auto& baby : spouse.listChild_Borning) babies.push_back(baby.get());
    const bool twins = babies.size() == 2;
    objOneChild.SetActive(!twins);
    objTwoChild.SetActive(twins);
    if (twins) links::DailyMissionExecute(kTwinsMission, 0, false);
    const auto key = SexWordsKey(babies);
    txTitle.SetText(engine::Format(life::Text("tx_code_hasChild"), {key.empty() ? std::string() : life::Text(key)}));
    txFereName.SetText(spouse.GetName());
    icon.SetSprite(spouse.GetHalfIcon());
    tfContent.Clear();
    for (auto* baby : babies) {
        // Stays null for a single baby; with twins each row points to the other.
        ChildEntity* twin = nullptr;
        for (auto* other : babies)
            if (other != baby) twin = other;
        tfContent.Add(*baby, twin);
    }
    SetActive(true);
    life::Play(SoundType::HasChild);
    return true;
}

void ChildSetName::AffirmName() {
    auto* spouse = fere.get();
    // Checks every row before any name is stored, so one blank name leaves all babies unchanged
    // and the dialog open. Names made only of spaces count as blank.
    for (auto& row : tfContent)
        if (engine::TrimView(row->iFd.Text()).empty()) {
            life::Queue(life::Text("tx_code_child_CallName"), SoundType::ClickFail);
            life::ContinueChain();
            return;
        }
    life::Play(SoundType::Click);
    // Names are stored before AdoptBabies, so the children join the family under their final
    // names.
    for (auto& row : tfContent)
        if (auto* baby = row->entity.get()) baby->name = row->iFd.Text();
    if (spouse)
        if (auto* children = life::Children()) children->AdoptBabies(*spouse);
    if (auto* family = life::Family()) {
        family->ShowRedPoint(true);
        family->tabCtrl_Normal_redPoint.SwitchTargetRedPoint(TabType_Normal_RedPoint::Child, true);
    }
    SetActive(false);
    fere.reset();
    const auto* hints = life::Hints();
    // The panel entries are created only when no married spouse is still waiting in the pregnancy
    // list, so after several births the last dialog builds them. Until its entry exists a child
    // does not age.
    bool othersWaiting = false;
    if (hints)
        for (const auto& waiting : hints->pregnentFereEventList)
            if (waiting && waiting->tag_Marry) othersWaiting = true;
    if (!othersWaiting)
        if (auto* panel = life::ChildPanel()) {
            panel->CreateItem();
            panel->UpdateUI();
        }
    life::ContinueChain();
}

}  // namespace family
