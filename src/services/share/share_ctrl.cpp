/*
 * Runs a share as a timed sequence on the owner object. Share notes the type, has the matching
 * result screen prepare itself and starts Sequence, which sets off Capture and restores the screen
 * after a fixed wait. AfterShare reads the noted type again, so that the screen restored is the
 * one that was prepared.
 */
#include "services/share/share_ctrl.h"

#include <system_error>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "services/links/links.h"
#include "services/platform_ports.h"
#include "services/share/native_share_port.h"

namespace services {

std::filesystem::path AndroidNativeShare::SharedFile() {
    return engine::Runtime::Current().GetPorts().files->DataDir() / "cache" / kFileName;
}

void AndroidNativeShare::GameInit() {
    // The reference is null when no life exists; a game-over share then skips the calls to the
    // screen.
    auto* life = core::GameCtrl::instance.get();
    m_GameOverUICtrl = life ? life->m_GameOverUIController : nullptr;
}

void AndroidNativeShare::Share_Gameover() { Share(ShareType_Android::Gameover); }

void AndroidNativeShare::Share_Gameover_Qualify() { Share(ShareType_Android::Qualify); }

// Makes AfterShare return without touching a screen, until the next Share clears the flag.
void AndroidNativeShare::Share_Start() { isStart = true; }

void AndroidNativeShare::Share(ShareType_Android type) {
    isStart = false;
    shareType_Android = type;
    if (type == ShareType_Android::Qualify)
        links::RankedResultBeforeShare();
    else if (auto* screen = m_GameOverUICtrl.get())
        screen->BeforeShare();
    engine::Runtime::Current().Routines().Start(m_owner, Sequence(), "share");
}

engine::Routine AndroidNativeShare::Sequence() {
    co_await engine::Seconds{kBeforeCapture};
    ShareWithNative();
    co_await engine::Seconds{kAfterCapture};
    // What the player did in the share sheet is not reported: the share counts as done.
    OnShareSuccess("Android");
}

// A routine of its own, so Sequence does not wait for the picture: its 0.6 seconds run from here,
// and the screen is restored about 0.9 seconds after Share began.
void AndroidNativeShare::ShareWithNative() {
    engine::Runtime::Current().Routines().Start(m_owner, Capture(), "share capture");
}

engine::Routine AndroidNativeShare::Capture() {
    co_await engine::EndOfFrame{};
    const auto file = SharedFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The callback holds its own copy of the path, so it does not depend on this routine's locals.
    // Only a picture reported as written goes to the sheet.
    engine::Runtime::Current().GetPorts().capture->Capture(file, [file](bool written) {
        if (!written) {
            engine::Log().warn("截图未能写入 {}", file.string());
            return;
        }
        if (auto* sheet = Platform().share.get()) sheet->ShareFile(file);
    });
}

void AndroidNativeShare::OnShareSuccess(const std::string&) { AfterShare(); }

void AndroidNativeShare::OnShareCancel(const std::string&) { AfterShare(); }

void AndroidNativeShare::AfterShare() {
    if (isStart) return;
    if (shareType_Android == ShareType_Android::Qualify)
        links::RankedResultAfterShare();
    else if (auto* screen = m_GameOverUICtrl.get(); screen && shareType_Android == ShareType_Android::Gameover)
        screen->AfterShare();
}

}  // namespace services
