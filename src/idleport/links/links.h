// The idle port's calls into the features that are not hubs: the economy (goods, industries and
// houses that level rewards unlock), partners and family, the daily missions, and the video service
// with its boost, wheel and doubling panels. Each call is one function here whose body lives in the
// file of that feature beside this header, so that what the port needs of a neighbour is read in one
// place.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/save/save_enums.h"

namespace engine {
class Node;
}

namespace idleport {
class HookUICtrl;
}

namespace idleport::links {

// --- Economy ----------------------------------------------------------------------------------------------
/// The goods kind becomes available in lives; false when the goods table has no such row.
bool UnlockGoods(std::int32_t goodId);
/// The industry is offered in lives, and the industry list is published again.
bool ShowIndustry(std::int32_t industryId);
/// The house can be bought in lives.
bool UnlockHouse(std::int32_t houseId);
/// The pictures of an industry when open, and of a house; "" when there is no such row.
std::string IndustryPicture(std::int32_t industryId);
std::string HousePicture(std::int32_t houseId);

// --- Partners and family -------------------------------------------------------------------------------------
/// The partner joins the lives; false when there is no such partner.
bool UnlockFere(std::int32_t fereId);
/// A partner as drawn for a sex: the name, the head icon and the portrait; "" when unknown.
std::string FereName(std::int32_t fereId, Sex sex);
std::string FereHeadIcon(std::int32_t fereId, Sex sex);
std::string FerePortrait(std::int32_t fereId, Sex sex);
/// The picture key of the partner's row that the claim popup falls back on.
std::string FereSpritePathFemale(std::int32_t fereId);
/// The archive's partner page draws every entry again, after a partner was unlocked.
void RefreshFereArchive();

// --- Daily missions ----------------------------------------------------------------------------------------
/// A ship upgrade counts towards its mission.
void ReportShipUpgrade();

// --- The video service's panels of the port ------------------------------------------------------------------
/// The boost offer opens over the port screen.
void ShowBoostOffer(HookUICtrl& ui);
/// The boost offer shows the boost left again.
void UpdateBoostOffer();
/// The boost slider fills by `addTime` seconds in steps.
void AnimateBoostOffer(float addTime);
/// The boost left as the offer writes it, hh:mm:ss.
std::string BoostTimeText(float seconds);
/// The longest boost the offer's slider shows.
float BoostMaxTime();
/// The offer's own tutorial button, lifted with the boost button; null without the offer.
engine::Node* BoostTutorialButton();
/// The wheel's floating button comes out or goes in.
void ShowWheelButton(bool ifShow);
/// The wheel panel writes its charges again.
void UpdateWheelCounter();
/// The offer of `minsTime` minutes of income, paid after a video.
void OpenIncomeOffer(double amount, std::int32_t minsTime);
/// Asks for the video that triples the offline income.
void AskDoubleOfflineVideo();
/// The menu's popup of the tripled offline income; false when there is none.
bool OpenTripledOfflinePopup(double amount);

}  // namespace idleport::links
