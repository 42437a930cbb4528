/*
 * Fills the archive's partner page and the menu's portrait message from copies of the life's
 * partners. Archive_FereCtrl::Init builds one entry per partner; each entry owns its copy and
 * ShowMsg decides between padlocked, never married and married. Tapping a married entry fills the
 * page's detail view and hides the list, and Btn_CloseMag swaps them back. HintWithFere_Main uses
 * the same copying function for its portrait, and closing it may start a waiting guide.
 */
#include "family/dating/archive_fere.h"

#include <algorithm>

#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_person_data.h"
#include "family/partners/skill_word.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace family {

namespace {

// Marriages are recorded in separate lists per sex; the sex saved in the play data picks the list.
// The result refers to the saved record itself, so a new marriage shows at the next ShowMsg.
const std::vector<FereMarried>& MarriedList() {
    const auto& record = PlayerPrfsTools::PlayData();
    return record.fereSex == ::Sex::Female ? record.fereMarriedList.FemaleFereMarriedList
                                           : record.fereMarriedList.MaleFereMarriedList;
}

}  // namespace

std::unique_ptr<FerePersonBase> CopyOfPartner(int id, ::Sex sex) {
    const auto& partners = life::Run().Appointment_Persons_Datas;
    const auto found = partners.find(id);
    if (found == partners.end() || !found->second) return nullptr;
    // The caller owns the clone, so setting its sex leaves the life's table as it was. oriData
    // points to the same row as the master's, which ShowMsg reads for the port lock.
    auto copy = found->second->Clone();
    copy->oriData = found->second->oriData;
    copy->sex = sex;
    return copy;
}

// --- An entry ------------------------------------------------------------------------------------------------

Archive_FereBtn::Archive_FereBtn(engine::Node* list, Archive_FereCtrl& owner, int id)
    : engine::Button(list, ""), fereID(id), m_owner(owner) {
    onClick.Add([this] { Btn_ShoweMsg(); });
    // The copy must exist before ShowMsg, which returns at once without one; passing false avoids
    // cloning twice.
    Remake();
    ShowMsg(false);
}

void Archive_FereBtn::Remake() {
    curFere = CopyOfPartner(fereID, life::ChosenSex());
    // Without a partner of this id the name and head stay as they are, and ShowMsg and the tap do
    // nothing.
    if (!curFere) return;
    Text_Name.SetText(curFere->GetName());
    Img_Head.SetSprite(curFere->GetIconHead());
}

void Archive_FereBtn::ShowMsg(bool remake) {
    if (remake) Remake();
    if (!curFere) return;
    const auto* row = curFere->oriData;
    // The port lock needs the flag on both the table row and the partner; once the partner's own
    // flag is cleared the entry is no longer held by the port.
    const bool hookLocked = row && row->tag_BelongOnHook && curFere->tag_BelongOnHook;
    const bool signInLocked = links::SignInRewardsFere(fereID) && !links::SignInFereUnlocked(fereID);
    // Shared by the padlocked and the never married entry. It also blocks taps, so the detail view
    // opens for married partners only.
    const auto locked = [this](const std::string& key) {
        Text_Name.SetColor(m_owner.colorName_Lock);
        Text_MarriedCount.SetColor(m_owner.colorMsg_Lock);
        Img_Head.SetSilhouette(true);
        Set("married", false);
        Text_MarriedCount.SetText(life::Text(key));
        SetInteractable(false);
    };
    isUnlockFere = !hookLocked && !signInLocked;
    // A partner still to be won by the port or the sign-in calendar carries a padlock on the album.
    Set("locked", !isUnlockFere);
    // The lock is tested before the marriages, so a locked partner shows the lock text even when
    // the record holds a marriage.
    if (!isUnlockFere) {
        locked("tx_code_LockFere_Archive");
        return;
    }
    const auto& married = MarriedList();
    const auto found =
        std::find_if(married.begin(), married.end(), [this](const auto& m) { return m.fereID == fereID; });
    if (found == married.end()) {
        locked("tx_code_Spinsterhood");
        return;
    }
    // A count of 3 reads as 3 followed by the translated word. The lines below undo everything the
    // locked look sets, as an entry can turn from locked to married between two refreshes.
    Text_MarriedCount.SetText(std::to_string(found->marriedCount) + life::Text("tx_code_Married"));
    Text_Name.SetColor(m_owner.colorName_Married);
    Text_MarriedCount.SetColor(m_owner.colorMsg_Married);
    Img_Head.SetSilhouette(false);
    Set("married", true);
    SetInteractable(true);
}

void Archive_FereBtn::Btn_ShoweMsg() {
    if (!curFere) return;
    life::Play(SoundType::Click);
    // The page borrows this copy for its voice lines; the entry keeps ownership.
    m_owner.curFere = curFere.get();
    m_owner.Text_Name.SetText(Text_Name.GetText());
    m_owner.Img_Fere.SetSprite(curFere->GetIcon());
    m_owner.Text_SKill.SetText("特殊技能：" + GetSkillWordAllLevels(*curFere));
    m_owner.Msg.SetActive(true);
    m_owner.ScrollView.SetActive(false);
}

// --- The page ------------------------------------------------------------------------------------------------

Archive_FereCtrl::Archive_FereCtrl(engine::Node* parent) : engine::Panel(parent, "Archive_FereCtrl", false) {
    // Drawn over the archive window, in the space it keeps below its lanterns.
    SetLayer(engine::layer::kPopup);
    Msg.SetModal(true);
    btnPlaySound.onClick.Add([this] { Btn_PlaySound(); });
    btnCloseMsg.onClick.Add([this] { Btn_CloseMag(); });
}

Archive_FereCtrl::~Archive_FereCtrl() = default;

void Archive_FereCtrl::Init() {
    instance = this;
    Msg.SetActive(false);
    ScrollView.SetActive(true);
    isInit = true;
    // The list holds plain pointers to entries that content owns, so it is emptied before content
    // destroys them.
    FereBtn_List.clear();
    content.Clear();
    for (const auto& [id, master] : life::Run().Appointment_Persons_Datas)
        if (id != 0 && master) FereBtn_List.push_back(&content.Add(*this, id));
}

// With remake each entry clones its partner anew; without it the existing copies are kept and only
// locks and marriage counts are read again.
void Archive_FereCtrl::UpdateFereMsg(bool remake) {
    for (auto* entry : FereBtn_List) entry->ShowMsg(remake);
}

void Archive_FereCtrl::Btn_PlaySound() {
    if (!curFere) return;
    // The line still playing is stopped first, so that two voice lines do not overlap.
    SoundCtrl::instance().Stop(curPlayFereSound);
    const int pick = engine::Runtime::Current().MotionRng().Range(0, 3);
    curPlayFereSound = pick == 0   ? curFere->GetBeforeMgSound()
                       : pick == 1 ? curFere->GetAfterMgSound()
                                   : curFere->GetRejectSound();
    life::Play(curPlayFereSound);
}

void Archive_FereCtrl::Btn_CloseMag() {
    // OnHidden also comes through here, so the close sound plays only if the detail view was open;
    // leaving from the list makes no sound.
    if (Msg.IsActiveSelf()) life::Play(SoundType::Close);
    SoundCtrl::instance().Stop(curPlayFereSound);
    Msg.SetActive(false);
    ScrollView.SetActive(true);
}

void Archive_FereCtrl::OnShown() {
    // Before Init there are no entries to refresh.
    if (!isInit) return;
    UpdateFereMsg(false);
    ScrollView.Set("scrollY", 0.0);
}

void Archive_FereCtrl::OnHidden() { Btn_CloseMag(); }

// --- The portrait message of the menu -------------------------------------------------------------------------

HintWithFere_Main::HintWithFere_Main(engine::Node* parent) : engine::Panel(parent, "HintWithFere_Main", false) {
    // It can announce what a level bought on the talent screen unlocks, over that screen.
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    btnClose.onClick.Add([this] { Close(); });
}

void HintWithFere_Main::Init(const core::HintWithFereEvent& record) {
    life::Play(record.soundType);
    // The portrait is taken as of the female sex, whatever sex the life has chosen. The copy lives
    // only for this call.
    const auto portrait = CopyOfPartner(record.ID, ::Sex::Female);
    icon.SetSprite(portrait ? portrait->GetIcon() : std::string());
    icon.Set("mirrored", record.tag_turnOver);
    txWord.SetText(record.text);
    SetActive(true);
}

void HintWithFere_Main::Close() {
    auto& flags = core::Global::Instance();
    // One closing starts at most one guide, the qualify guide first. If both flags are set, the
    // heirloom flag stays up for the next closing. Each flag is cleared before its guide starts,
    // so the guide does not start again.
    if (flags.tag_qualifyGuid) {
        life::Play(SoundType::Click);
        flags.tag_qualifyGuid = false;
        links::StartQualifyGuide();
    } else if (flags.tag_heirloomGuid) {
        life::Play(SoundType::Click);
        flags.tag_heirloomGuid = false;
        links::StartHeirloomGuide();
    } else {
        life::Play(SoundType::Close);
    }
    SetActive(false);
}

}  // namespace family
