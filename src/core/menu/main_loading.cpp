/*
 * Runs the first load behind a modal bar, with two routines side by side: one moves the bar, the
 * other reads the tables. When the tables are in, LoadOver starts the music, arms an announcement
 * if one is due and starts the menu's init steps, whose end lets the bar finish. If a table fails,
 * the menu is not started and the bar stays up with the reason.
 */
#include "core/menu/main_loading.h"
#include "core/ui/caption.h"

#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {

MainLoading::MainLoading(engine::Node* parent) : engine::Panel(parent, "MainLoading") {
    bar.SetLayer(engine::layer::kOverlay);
    bar.SetModal(true);
    sd.SetRange(0, kFinished);
    sd.SetInteractable(false);
    ageTipPanel.SetLayer(engine::layer::kPopup);
    ageTipPanel.SetModal(true);
    txAgeTip.SetText(Util::ToLanguageText("tx_ui_ageTip"));
    SetCaption(btnAgeTip, "tx_ui_ageTipBtn");
    SetCaption(btnCloseAgeTip, "tx_ui_close");
    btnAgeTip.onClick.Add([this] { AgeTipEvent(); });
    btnCloseAgeTip.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        ageTipPanel.SetActive(false);
    });
}

// With the tables already in, only the bar is hidden; LoadOver does not run, so the menu's Init
// has to be called from elsewhere.
void MainLoading::LoadData() {
    if (FileCtrl::Instance().IsFinishInit()) {
        bar.SetActive(false);
        return;
    }
    bar.SetActive(true);
    auto& routines = engine::Runtime::Current().Routines();
    routines.Start(*this, LoadProgress(), "loading bar");
    routines.Start(*this, LoadTables(), "table loader");
}

engine::Routine MainLoading::LoadTables() {
    FileCtrlSteps steps = TableLoadSteps();
    steps.LoadOver = [this] { LoadOver(); };
    steps.OnFailure = [this](const LoadFailure& failure) { ShowFailure(failure); };
    co_await FileCtrl::Instance().Init(std::move(steps));
}

// The bar climbs 2 a frame to 96 and waits there until the menu's last init step lets it finish.
engine::Routine MainLoading::LoadProgress() {
    while (true) {
        if (currentProgress < targetProgress) {
            currentProgress += kStep;
            sd.SetValueWithoutNotify(static_cast<float>(currentProgress));
            txProcess.SetText(std::to_string(currentProgress) + "%");
            // The equality holds only if whole steps land exactly on kFinished; a kStep that
            // jumped over it would leave the bar up.
            if (currentProgress == kFinished) {
                bar.SetActive(false);
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

void MainLoading::LoadOver() {
    SoundCtrl::instance().PlayMainBg(true);
    // Comes before the menu's Init, because a later init step shows the hints and the announcement
    // should be armed by then.
    CheckAnnounment();
    if (auto menu = MainCtrl::instance) menu->Init();
}

void MainLoading::ShowFailure(const LoadFailure& failure) {
    // The menu cannot open without its tables: the bar stays and names what is missing.
    txFailure.SetText(engine::Format(Util::ToLanguageText("tx_ui_loadFailed"), {failure.file, failure.reason}));
    txFailure.SetActive(true);
}

// An empty comparison result arms nothing. An outdated app gets type 1 on every load, as nothing
// is stored for it. Otherwise type 0 appears once per version: with "1.2.0" saved and "1.3.0" from
// the server it is armed and "1.3.0" saved, so the next load returns early.
void MainLoading::CheckAnnounment() {
    auto& save = PlayerPrfsTools::PlayData();
    auto menu = MainCtrl::instance;
    if (save.tag_FirstTimeIn || !menu) return;
    const auto older = AppOlderThanServer();
    if (!older) return;
    const auto arm = [&menu](int type) {
        menu->ArmAnnouncement(type);
        if (menu->mainHintCtrl) menu->mainHintCtrl->tag_showAnnounce = true;
    };
    if (*older) {
        arm(1);
        return;
    }
    const std::string net = NetVersion();
    if (save.gameVersion == net || net == "0.0.0") return;
    arm(0);
    save.gameVersion = net;
    PlayerPrfsTools::SaveUserData(save);
}

}  // namespace core
