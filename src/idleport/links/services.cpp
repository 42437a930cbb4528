// Calls into the video service's panels of the port.
#include "idleport/links/links.h"
#include "services/ads/ad_manager.h"
#include "services/hook/hook_ad_panels.h"

namespace idleport::links {

// Does nothing while the offer panel does not exist, as with the other panel calls here, so the
// port can call them without checking first.
void ShowBoostOffer(HookUICtrl& ui) {
    if (auto* offer = services::HookADSpeed::instance.get()) offer->Show(&ui);
}

void UpdateBoostOffer() {
    if (auto* offer = services::HookADSpeed::instance.get()) offer->UpdateUI();
}

void AnimateBoostOffer(float addTime) {
    if (auto* offer = services::HookADSpeed::instance.get()) offer->UpdateAdTime(addTime);
}

// The time text and the maximum are static members of the panel class, so both answer without an
// open offer.
std::string BoostTimeText(float seconds) { return services::HookADSpeed::TimeText(seconds); }

float BoostMaxTime() { return services::HookADSpeed::maxTime; }

// The button is a member of the offer, which keeps ownership: the pointer is good just as long as
// the offer lives.
engine::Node* BoostTutorialButton() {
    auto* offer = services::HookADSpeed::instance.get();
    return offer ? &offer->guid_Btn : nullptr;
}

void ShowWheelButton(bool ifShow) {
    if (auto* button = services::Ad30_MoveHook::instance.get()) button->Show(ifShow);
}

void UpdateWheelCounter() {
    if (auto* wheel = services::Hook30ADAsk::instance.get()) wheel->UpdateUI();
}

void OpenIncomeOffer(double amount, std::int32_t minsTime) {
    if (auto* offer = services::HookGetADIncome::instance.get()) offer->Init(amount, minsTime);
}

void AskDoubleOfflineVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAdOnHookDoubleIncome();
}

// OpenHookPopup returns this result as its own, so false reports that nothing opened.
bool OpenTripledOfflinePopup(double amount) {
    auto* popup = services::HookOfflineForAD::instance.get();
    if (!popup) return false;
    popup->Init(amount);
    return true;
}

}  // namespace idleport::links
