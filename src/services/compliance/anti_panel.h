// The real-name panel: a name and an identity-card number, the service agreement to accept, and the OK
// that sends them. While the local stand-in serves the check, one line says that it verifies nobody,
// asks for no real data, and fills in a made-up adult when tapped.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "services/compliance/anti_msg.h"

namespace services::Vantrel {

class AntiPanel : public engine::Panel {
public:
    /// The made-up adult of the stand-in line.
    static constexpr const char* kStandInName = "测试";
    static constexpr const char* kStandInNumber = "110000200001010000";

    explicit AntiPanel(engine::Node* parent);

    void ShowPanel(bool active);
    void ShowMsg(const std::string& text) { antiMsg.ShowMsg(text); }
    void ShowLoading() { loading_obj.SetActive(true); }
    void HideLoading() { loading_obj.SetActive(false); }
    /// After a positive decision the panel goes away.
    void DestroySelf() { SetActive(false); }
    /// Shows or hides the stand-in line.
    void SetStandIn(bool standIn) { standInLine.SetActive(standIn); }

    // Handlers.
    void DoAntiAddiction();
    void AgreeXieyi();
    void RegexClick(const std::string& link);
    void ClickAgree();
    void FillStandInIdentity();
    /// The inputs as typed, or false with the first failure's message shown.
    bool CheckValidation(std::string& name, std::string& number);

    engine::Label txTitle{this, "txTitle"};
    engine::Label txIntro{this, "txIntro"};
    engine::Button standInLine{this, "standInLine", false};
    engine::InputField name_InputField{this, "name_InputField"};
    engine::InputField idCard_InputField{this, "idCard_InputField"};
    engine::Toggle agreeToggle{this, "agreeToggle"};
    engine::Label xieyiHypertext{this, "xieyiHypertext"};
    engine::Button ok_Button{this, "ok_Button"};
    Anti_Msg antiMsg{this, "antiMsg"};
    engine::Panel loading_obj{this, "loading_obj", false};
    engine::Label txBusy{&loading_obj, "txBusy"};
    engine::Panel xieyi_Panel{this, "xieyi_Panel", false};
    engine::Label txXieyiTitle{&xieyi_Panel, "txXieyiTitle"};
    engine::Label txXieyiContent{&xieyi_Panel, "txXieyiContent"};
    engine::Button btnAgreeXieyi{&xieyi_Panel, "btnAgreeXieyi"};

    void OnShown() override;
};

}  // namespace services::Vantrel
