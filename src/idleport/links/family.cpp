// Calls into partners and family: the port's level rewards free partners for later lives, and its rows
// and popups show them as the chosen sex sees them.
#include "core/run/game_data_controller.h"
#include "family/dating/archive_fere.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/multi_language_ctrl.h"
#include "idleport/links/links.h"

namespace idleport::links {

namespace {

/// The partner as loaded from the table, or null.
family::FerePersonBase* Loaded(std::int32_t fereId) {
    const auto& partners = core::GameDataController::Instance().Appointment_Persons_Datas;
    const auto found = partners.find(fereId);
    return found == partners.end() ? nullptr : found->second.get();
}

std::string Picture(const std::string& key) { return key.empty() ? std::string() : Util::ToLanguageImg(key); }

}  // namespace

bool UnlockFere(std::int32_t fereId) {
    auto* partner = Loaded(fereId);
    if (!partner) return false;
    partner->tag_BelongOnHook = false;
    return true;
}

std::string FereName(std::int32_t fereId, Sex sex) {
    const auto* partner = Loaded(fereId);
    return partner ? partner->GetName(true, sex) : std::string();
}

std::string FereHeadIcon(std::int32_t fereId, Sex sex) {
    const auto* partner = Loaded(fereId);
    if (!partner) return {};
    return Picture(sex == Sex::Male ? partner->iconHeadPath_male : partner->iconHeadPath_female);
}

std::string FerePortrait(std::int32_t fereId, Sex sex) {
    const auto* partner = Loaded(fereId);
    if (!partner) return {};
    return Picture(sex == Sex::Male ? partner->strSpritePath_male : partner->strSpritePath_female);
}

std::string FereSpritePathFemale(std::int32_t fereId) {
    const auto* partner = Loaded(fereId);
    return partner ? partner->strSpritePath_female : std::string();
}

void RefreshFereArchive() {
    if (auto* archive = family::Archive_FereCtrl::instance.get()) archive->UpdateFereMsg(true);
}

}  // namespace idleport::links
