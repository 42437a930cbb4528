#include "services/compliance/vantrel_manager.h"

#include "engine/runtime.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/local_user.h"

namespace services::Vantrel {

VantrelManager::VantrelManager() {
    SetLayer(kLayer);
    Set("view", std::string("VantrelManager"));
}

void VantrelManager::OnStart() {
    // Only once the start object has said how to enter the game: a check that ends before that would
    // leave a verified player outside.
    if (!hasInit && EnterGameAction) Init();
}

void VantrelManager::Init() {
    if (hasInit) return;
    InitConfig();
    hasInit = true;
    if (LocalUser::CheckAgreePrivacy()) {
        InitAnti();
        return;
    }
    privacyPanel.BlindAgreeEvent([this] { InitAnti(); });
    privacyPanel.SetAsLastSibling();
    privacyPanel.SetActive(true);
}

void VantrelManager::InitConfig() {
    AntiManager::Instance().hostUrl = config.anti_host;
    auto& data = XieyiData::Current();
    data.gameName = config.gameName;
    data.company = config.companyName;
    data.address = config.address;
    data.email = config.email;
    data.update_time = config.update_time;
    data.effective_time = config.effective_time;
    antiPanel.SetStandIn(config.anti_isLocalStandIn);
}

void VantrelManager::InitAnti() {
    AntiAndroid::requestPermission(config.permissionList);
    AntiManager::Instance().Init(*this);
}

void VantrelManager::EnterGame() {
    if (EnterGameAction) EnterGameAction();
}

void VantrelManager::ShowMinorMsg() { minorMsgPanel.ShowMsg(); }

void VantrelManager::ShowXieyi(XieyiType type) { xieyiPanel.ShowXieyi(type); }

namespace AntiAndroid {

void requestPermission(const std::vector<std::string>& names) {
    // The answer is not read: a refusal changes nothing here.
    engine::Runtime::Current().GetPorts().permissions->Request(names, [](bool) {});
}

}  // namespace AntiAndroid

}  // namespace services::Vantrel
