/*
 * Asks what a grown child should do and carries out the answer. ChildSetJobAsk either sends the
 * child to work or opens ChildDelegate on top of itself, which offers the open industries and a
 * built bank as posts; ChildBeBackAsk calls a child home. Each popup's Init stores the child its
 * buttons act on, so it has to run before they are used. Taking a job, taking a post or closing
 * the question lets the chain go on, while closing only the list of posts returns to the question
 * behind it.
 */
#include "family/children/child_careers.h"

#include <string>
#include <vector>

#include "engine/text.h"
#include "family/children/child_entity.h"
#include "family/children/child_formulas.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family {

using core::ChildPropertyType;

namespace {

constexpr int kHeirloom3004 = 3004;

// Empty when the child has no job data or the job has no name key.
std::string JobName(const ChildEntity& child) {
    return child.curJobData && !child.curJobData->name.empty() ? life::Text(child.curJobData->name) : std::string();
}

}  // namespace

void FillRadar(engine::Node& radar, ChildEntity& child) {
    const ChildPropertyType order[4] = {ChildPropertyType::Merchant, ChildPropertyType::Scholar,
                                        ChildPropertyType::Farmer, ChildPropertyType::Artisan};
    std::vector<double> points;
    for (const auto type : order) points.push_back(ShowValue(child.Property(type).GetValue()));
    radar.Set("points", points);
}

void ActHeirloom3004(ChildEntity& child) {
    // The child's flag is spent only while the heirloom is equipped. A child who starts work
    // without it keeps the flag for a later job or industry post.
    if (!links::HeirloomEquipped(kHeirloom3004) || !child.tag_actHeirloomSkill_3004) return;
    child.tag_actHeirloomSkill_3004 = false;
    links::HeirloomActImd(kHeirloom3004);
}

// --- The adulthood question ----------------------------------------------------------------------------------

ChildSetJobAsk::ChildSetJobAsk(engine::Node* parent) : engine::Panel(parent, "ChildSetJobAsk", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnSelectJob.onClick.Add([this] { SelectJob(); });
    btnSelectHost.onClick.Add([this] { SelectHost(); });
    btnClose.onClick.Add([this] { Close(); });
}

void ChildSetJobAsk::Init(ChildEntity& child) {
    entity = &child;
    txTitle.SetText(engine::Format(life::Text("tx_code_childWorkTips"), {child.name}));
    FillRadar(radarMap, child);
    SetActive(true);
}

void ChildSetJobAsk::SelectJob() {
    auto* child = entity.get();
    life::Play(SoundType::Click);
    SetActive(false);
    // The child may be gone by the time the button is pressed. The chain still has to go on, or it
    // would stay waiting for this popup.
    if (!child) {
        life::ContinueChain();
        return;
    }
    child->GoToWork();
    // The job name is read after GoToWork, so the message shows the job the child holds from then
    // on.
    life::Queue(engine::Format(life::Text("tx_code_childBecome"), {child->name, JobName(*child)}), SoundType::PopTab);
    ActHeirloom3004(*child);
    life::ContinueChain();
}

// The question stays open and the chain stays paused here, because the player can still close the
// list without choosing. ChildDelegate::Chosen does both once a post is taken.
void ChildSetJobAsk::SelectHost() {
    if (auto* child = entity.get(); child && childDelegate) childDelegate->Init(*child);
}

void ChildSetJobAsk::Close() {
    life::Play(SoundType::Close);
    SetActive(false);
    life::ContinueChain();
}

// --- The manager choice ------------------------------------------------------------------------------------------

ChildDelegateItemBtn::ChildDelegateItemBtn(engine::Node* list, ChildDelegate& owner, const void* slot, bool isBank)
    : engine::Node(list, ""), data(slot), bank(isBank), m_owner(owner) {
    txZhanggui.SetText(life::Text("tx_ui_noManager"));
    btn.onClick.Add([this] { Choose(); });
    UpdateUI();
}

void ChildDelegateItemBtn::UpdateUI() {
    engine::Ref<ChildEntity> manager;
    if (bank) {
        txName.SetText(links::BankName());
        txIndustryProperty.SetText(life::Text("tx_ui_merchant"));
        manager = links::BankManager();
    } else {
        // The slot pointer serves only as an identity to compare. If no slot matches, the name is
        // left alone and manager stays empty, so the post shows as having no manager.
        for (const auto& slot : links::IndustrySlots())
            if (slot.id == data) {
                txName.SetText(slot.nameKey.empty() ? std::string() : life::Text(slot.nameKey));
                manager = slot.manager;
            }
        txIndustryProperty.SetText(links::IndustryPropertyWord(data));
    }
    // The icon and the "no manager" label exclude each other: exactly one of them is shown.
    icon.SetActive(static_cast<bool>(manager));
    if (manager) icon.SetSprite(manager->GetSexIcon());
    txZhanggui.SetActive(!manager);
}

void ChildDelegateItemBtn::Choose() {
    auto* child = m_owner.entity.get();
    life::Play(SoundType::Click);
    // Without a child no post is given, and both popups stay open.
    if (!child) return;
    if (bank) {
        child->AsHost_Bank();
        links::BankUpdateUI();
    } else {
        child->AsHost_Industry(data);
        // Only an industry post sets off the heirloom; the bank post above does not.
        ActHeirloom3004(*child);
    }
    // Chosen only hides the list, and the buttons are cleared at the next Init, so this button
    // still exists while its own handler finishes.
    m_owner.Chosen(bank);
}

ChildDelegate::ChildDelegate(engine::Node* parent) : engine::Panel(parent, "ChildDelegate", false) {
    // It opens over the adulthood question, which stays open behind it.
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    txIndustryTitle.SetText("");
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

void ChildDelegate::Init(ChildEntity& child) {
    entity = &child;
    // The lists are built anew for each child, so posts that opened, closed or changed manager
    // since the last time are shown as they are now.
    industryButtons.Clear();
    bankButtons.Clear();
    industrySection.SetActive(false);
    bankSection.SetActive(false);
    txIndustryTitle.SetText(life::Text("tx_ui_Industry_NameT"));
    txBankTitle.SetText(life::Text("tx_ui_bankTitle"));
    for (const auto& slot : links::IndustrySlots())
        if (slot.state == links::kIndustryOpen) industryButtons.Add(*this, slot.id, false);
    industrySection.SetActive(industryButtons.Size() > 0);
    if (links::BankState() == links::kBankBuilt) {
        // The bank has no slot, so data is null and the bank flag tells the button what it stands
        // for.
        bankButtons.Add(*this, nullptr, true);
        bankSection.SetActive(true);
    }
    // Shown only when there is neither an open industry nor a built bank.
    txNoDelegate.SetActive(industryButtons.Size() == 0 && bankButtons.Size() == 0);
    SetActive(true);
}

void ChildDelegate::Chosen(bool /*bank*/) {
    SetActive(false);
    if (childSetJobAsk) childSetJobAsk->SetActive(false);
    // Comes last, so both popups are already hidden when the next step of the chain begins.
    life::ContinueChain();
}

// --- The call home ------------------------------------------------------------------------------------------------

ChildBeBackAsk::ChildBeBackAsk(engine::Node* parent) : engine::Panel(parent, "ChildBeBackAsk", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnOk.onClick.Add([this] { OK(); });
    // Unlike the adulthood question, this popup does not touch the chain on either button.
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

void ChildBeBackAsk::Init(ChildEntity& child) {
    entity = &child;
    txTitle.SetText(engine::Format(life::Text("tx_code_chileBeBackAsk"), {child.name}));
    SetActive(true);
}

void ChildBeBackAsk::OK() {
    life::Play(SoundType::Click);
    if (auto* child = entity.get()) child->GoBackHome();
    SetActive(false);
}

}  // namespace family
