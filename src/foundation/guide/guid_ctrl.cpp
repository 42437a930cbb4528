#include "foundation/guide/guid_ctrl.h"

#include <algorithm>

#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace {

constexpr const char* kMaleSuffix = "_male";
constexpr const char* kDimmingView = "GuideDimming";
/// The portrait a step shows before the hero has a partner.
constexpr const char* kGuidePortrait = "people/mentor_portrait";
/// How long a step must leave the player nothing to tap before its "next" button shows: long enough
/// for a panel that opens a few frames after the action.
constexpr double kStuckSeconds = 1.0;

bool FirstPlay() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn; }

void MakeDimming(engine::Panel& dimming) {
    dimming.Set("view", std::string(kDimmingView));
    dimming.SetLayer(engine::layer::kGuide);
    dimming.SetModal(true);
}

}  // namespace

void ApplyGuidSwitches(bool openGuid, bool testGuid) {
    auto& record = PlayerPrfsTools::PlayData();
    if (!openGuid) {
        record.tag_FirstTimeIn = false;
    } else if (testGuid) {
        record.tag_FirstTimeIn = true;
    }
}

// --- Lifted nodes -------------------------------------------------------------------------------------------

void GuidCanvas::ChangeToGuid() {
    taget_Canvas = m_find ? m_find() : nullptr;
    if (!taget_Canvas) return;
    rev_Lifted = taget_Canvas->Flag("lifted");
    has_Change = true;
    taget_Canvas->SetLifted(true);
}

void GuidCanvas::Recover() {
    if (taget_Canvas && has_Change) taget_Canvas->SetLifted(rev_Lifted);
}

void GuidTargetObj::ChangeToGuid() {
    for (auto& canvas : canvas_list) canvas.ChangeToGuid();
}

void GuidTargetObj::Recover() {
    for (auto& canvas : canvas_list) canvas.Recover();
}

bool GuidTargetObj::AnyTappable() const {
    const auto& runtime = engine::CurrentRuntime();
    return std::any_of(canvas_list.begin(), canvas_list.end(), [&runtime](const GuidCanvas& canvas) {
        return !canvas.route && canvas.taget_Canvas && runtime.CanTap(*canvas.taget_Canvas);
    });
}

bool GuidTargetObj::NoneFound() {
    bool points = false, found = false;
    for (auto& canvas : canvas_list) {
        if (canvas.route) continue;
        points = true;
        if (!canvas.taget_Canvas) canvas.ChangeToGuid();
        found = found || static_cast<bool>(canvas.taget_Canvas);
    }
    return points && !found;
}

// --- Steps ----------------------------------------------------------------------------------------------------

GuidStepPanel::GuidStepPanel(engine::Node* parent, std::string textKey)
    : engine::Panel(parent, "", false), changeFereTxKey(std::move(textKey)) {
    // The panel stands above the dimming, so its words read and its button takes taps; the views keep
    // what the step points at clear of it. Its view draws on the lifted layer, above the popups.
    SetLayer(engine::layer::kGuide);
    SetLifted(true);
    Set("guideWords", true);
    fereImg.SetSprite(kGuidePortrait);
    btnNext.Set("text", Util::ToLanguageText("tx_ui_next"));
}

void GuidStepPanel::ChangeToGuid(const GuidCtrl& ctrl) {
    m_targetCanvas.ChangeToGuid();
    if (tag_ownFereImg) {
        if (ctrl.hooks.firstPartnerHalfIcon)
            if (const auto icon = ctrl.hooks.firstPartnerHalfIcon()) fereImg.SetSprite(*icon);
        fereImg.SetActive(true);
    }
    if (!changeFereTxKey.empty()) {
        const bool male = tag_changeFereWord && ctrl.hooks.firstPartnerMale && ctrl.hooks.firstPartnerMale();
        txWord.SetText(Util::ToLanguageText(male ? changeFereTxKey + kMaleSuffix : changeFereTxKey));
    }
}

void GuidStepPanel::Recover() { m_targetCanvas.Recover(); }

// --- The chain of the life ---------------------------------------------------------------------------------

GuidCtrl::GuidCtrl(engine::Node* parent)
    : engine::Panel(parent, "GuidCtrl"), bg_Img(&engine::CurrentRuntime().Top(), "guidDimming", false) {
    MakeDimming(bg_Img);
    fereImg.SetSprite(kGuidePortrait);
    WantUpdates();
    instance = this;
}

GuidStepPanel& GuidCtrl::AddStep(std::string textKey) {
    m_ownedSteps.push_back(std::make_unique<GuidStepPanel>(&steps, std::move(textKey)));
    GuidStepPanel* step = m_ownedSteps.back().get();
    step->btnNext.onClick.Add([this] { OnClickNext(); });
    guid_list.push_back(step);
    return *step;
}

std::int32_t GuidCtrl::ShownCount() const { return static_cast<std::int32_t>(guid_list.size()) - ignoreCount; }

void GuidCtrl::CheckContinue() {
    if (!FirstPlay()) return;
    const auto count = static_cast<std::int32_t>(guid_list.size());
    const std::int32_t shown = ShownCount();
    const std::int32_t s = stepNum;
    if (s == 0) {
        guid_list[0]->ChangeToGuid(*this);
    } else if (s > 0 && s < shown) {
        guid_list[s - 1]->Recover();
        guid_list[s]->ChangeToGuid(*this);
    } else if (s == shown && s > 0) {
        guid_list[s - 1]->Recover();
    }
    if (count == stepNum + 1 && hooks.showCompanyTab) hooks.showCompanyTab();
    GuidNextEvent();
}

void GuidCtrl::GuidNextEvent() {
    const std::int32_t s = stepNum;
    const std::int32_t shown = ShownCount();
    closeGuid();
    if (s < shown) {
        ShowGuidByID(s);
        stepNum += 1;
    } else if (s == shown) {
        stepNum += 1;
        auto& record = PlayerPrfsTools::PlayData();
        record.tag_FirstTimeIn = false;
        PlayerPrfsTools::SaveUserData(record);
    }
    if (static_cast<std::int32_t>(guid_list.size()) == stepNum + 1 && hooks.markEntertainGuid)
        hooks.markEntertainGuid();
}

void GuidCtrl::ShowGuidByID(std::int32_t i) {
    if (i < 0 || i >= static_cast<std::int32_t>(guid_list.size())) return;
    GuidStepPanel& step = *guid_list[static_cast<std::size_t>(i)];
    if (step.ifNeedPhoto) {
        if (hooks.firstPartnerHalfIcon)
            if (const auto icon = hooks.firstPartnerHalfIcon()) fereImg.SetSprite(*icon);
        fereImg.SetActive(true);
    }
    bg_Img.SetActive(step.ifNeedBg);
    step.SetActive(true);
}

void GuidCtrl::closeGuid() {
    for (auto* step : guid_list) step->SetActive(false);
    fereImg.SetActive(false);
    bg_Img.SetActive(false);
}

void GuidCtrl::BeginGuid() {
    ShowGuidByID(0);
    stepNum = 1;
}

void GuidCtrl::InitList() { std::erase(guid_list, nullptr); }

void GuidCtrl::OnClickNext() {
    SoundCtrl::instance().Play(SoundType::Click);
    CheckContinue();
}

void GuidCtrl::GuidShowMaskMessage() {
    CheckContinue();
    if (FirstPlay() && hooks.showMaskMessage) hooks.showMaskMessage();
}

void GuidCtrl::CloseIntrduce() {
    closeGuid();
    if (!guid_list.empty()) guid_list[0]->Recover();
    if (hooks.showHintText) hooks.showHintText();
    SoundCtrl::instance().Play(SoundType::Close);
}

GuidStepPanel* GuidCtrl::CurrentStep() const {
    for (auto* step : guid_list)
        if (step->IsActiveSelf()) return step;
    return nullptr;
}

void GuidCtrl::OnStart() {
    closeGuid();
    ApplyGuidSwitches(OpenGuid, TestGuid);
}

void GuidCtrl::OnUpdate(double deltaTime) {
    GuidStepPanel* step = CurrentStep();
    if (!step) return;
    if (step->alwaysNext) {
        step->btnNext.SetActive(true);
        return;
    }
    // A step whose nodes the player cannot reach (a dialog closed, a purchase of nothing) offers its
    // "next" button after a moment, so that no move strands the player.
    m_stuckFor = step->m_targetCanvas.AnyTappable() ? 0 : m_stuckFor + deltaTime;
    const bool stuck = m_stuckFor >= kStuckSeconds;
    // A step whose controls are not there at all (no goods in the warehouse, no one to meet) is passed
    // over, rather than asking for what the player cannot see.
    if (stuck && step->m_targetCanvas.NoneFound()) {
        m_stuckFor = 0;
        CheckContinue();
        return;
    }
    step->btnNext.SetActive(stuck);
}

// --- The menu's start step -------------------------------------------------------------------------------------

StartGuidCtrl::StartGuidCtrl(engine::Node* parent)
    : engine::Panel(parent, "StartGuidCtrl"), bg_Img(&engine::CurrentRuntime().Top(), "startGuidDimming", false) {
    MakeDimming(bg_Img);
    startStep.SetLayer(engine::layer::kGuide);
    startStep.SetLifted(true);
    startStep.Set("guideWords", true);
    // The same old shopkeeper who walks the player through the first life points at its start.
    fereImg.SetSprite(kGuidePortrait);
    start_Item.guid_item = &startStep;
    instance = this;
}

StartGuidCtrl::~StartGuidCtrl() { closeGuid(); }

void StartGuidCtrl::BeginGuid(StartGuidType t_type) {
    guidType = t_type;
    if (guidType != StartGuidType::start) return;
    if (start_Item.guid_item) start_Item.guid_item->SetActive(true);
    bg_Img.SetActive(true);
    start_Item.target_par.ChangeToGuid();
}

void StartGuidCtrl::closeGuid() {
    if (guidType != StartGuidType::start) return;
    if (start_Item.guid_item) start_Item.guid_item->SetActive(false);
    bg_Img.SetActive(false);
    start_Item.target_par.Recover();
}

void StartGuidCtrl::OnStart() {
    closeGuid();
    ApplyGuidSwitches(OpenGuid, TestGuid);
}
