// Sharing a result screen: the screen's buttons are hidden, the whole screen is captured to a PNG file
// that the share sheet is handed, and after a fixed delay the buttons come back. A share always counts
// as done; nothing is paid for it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/singleton/singleton.h"

namespace core {
class GameOverUIController;
}

namespace services {

enum class ShareType_Android { None = 0, Gameover = 1, Qualify = 2 };

/// The share sequences of this platform, run on the persistent share object.
class AndroidNativeShare {
public:
    static constexpr const char* kFileName = "shared img.png";
    static constexpr double kBeforeCapture = 0.3;
    static constexpr double kAfterCapture = 0.6;

    explicit AndroidNativeShare(engine::Object& owner) : m_owner(owner) {}

    /// Binds the result screens of the life that starts.
    void GameInit();
    void Share_Gameover();
    void Share_Gameover_Qualify();
    void Share_Reward() { Share_Gameover(); }
    void Share_WithoutReward() { Share_Gameover(); }
    /// Captures the screen at the end of this frame and hands the file to the share sheet.
    void ShareWithNative();
    void OnShareSuccess(const std::string& platform);
    void OnShareCancel(const std::string& platform);
    void Share_Start();
    void Share_UpGrade() {}

    /// The file every share writes, in the data folder's cache.
    static std::filesystem::path SharedFile();

    ShareType_Android shareType_Android = ShareType_Android::None;
    bool isStart = false;
    engine::Ref<core::GameOverUIController> m_GameOverUICtrl;

private:
    void Share(ShareType_Android type);
    engine::Routine Sequence();
    engine::Routine Capture();
    void AfterShare();

    engine::Object& m_owner;
};

class ShareCtrl : public SingletonMono<ShareCtrl> {
public:
    static constexpr const char* kTypeName = "ShareCtrl";

    void GameInit() { m_AndroidShare.GameInit(); }
    /// The game-over screen's share button.
    void Share_Over() { m_AndroidShare.Share_Gameover(); }
    /// The ranked result screen's share button.
    void Share_Over_Qualify() { m_AndroidShare.Share_Gameover_Qualify(); }

    AndroidNativeShare m_AndroidShare{*this};

private:
    friend class ::SingletonMono<ShareCtrl>;
    ShareCtrl() = default;
};

}  // namespace services
