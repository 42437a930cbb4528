// The compliance manager of the start: it shows the privacy consent until the player agrees, asks for
// the runtime permissions, and hands over to the real-name check and the minors' play-time rule, which
// call back to enter the game or to show the minors' notice. It and its panels live under the top layer,
// so a panel opened after the game was entered shows over the menu.
#pragma once

#include <functional>

#include "services/compliance/anti_panel.h"
#include "services/compliance/privacy_panels.h"
#include "services/compliance/vantrel_base.h"
#include "services/compliance/vantrel_config.h"

namespace services::Vantrel {

class VantrelManager : public SingletonMono<VantrelManager> {
public:
    static constexpr const char* kTypeName = "VantrelManager";
    /// Above the scenes and the loading overlay.
    static constexpr int kLayer = 350;

    VantrelConfig config;
    bool hasInit = false;
    /// What entering the game does; set by the start object before Init, cleared when the game is entered.
    std::function<void()> EnterGameAction;

    /// The start sequence, once: the configuration, then the consent (unless given before), then the check.
    void Init();
    void InitConfig();
    /// The permissions, then the real-name check.
    void InitAnti();
    void EnterGame();
    void ShowMinorMsg();
    void ShowXieyi(XieyiType type);

    // The panels, hidden until they are needed.
    PrivacyPanel privacyPanel{this, *this};
    AntiPanel antiPanel{this};
    XieyiPanel xieyiPanel{this};
    MinorMsgPanel minorMsgPanel{this};

    void OnStart() override;

private:
    friend class ::SingletonMono<VantrelManager>;
    VantrelManager();
};

namespace AntiAndroid {
/// Asks the machine for runtime permissions; the answer is not awaited.
void requestPermission(const std::vector<std::string>& names);
}  // namespace AntiAndroid

}  // namespace services::Vantrel
