// A page with every component of the kit, each driven by a node as a screen's would be. The kitview
// program shows it, and the window's tests open it at several sizes.
#pragma once

#include <functional>
#include <string>

#include "engine/clip.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace window {

struct KitGoodsRow : engine::Panel {
    KitGoodsRow(Node* list, std::string sprite, std::string name, std::string detail, std::string mark);
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txDetail{this, "txDetail"};
    engine::Image tipImg{this, "tipImg"};
    engine::Button btn{this, "btn"};
    engine::Button btnRemove{this, "btnRemove"};
};

struct KitCell : engine::Panel {
    KitCell(Node* grid, std::string sprite, std::string name, bool owned);
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Button btn{this, "btn"};
};

/// A tab's button; its view reads `text`, `dot` and `selected`.
struct KitTab : engine::Button {
    KitTab(Node* bar, std::string text, bool dot);
};

struct KitDialog : engine::Panel {
    explicit KitDialog(Node* parent);
    engine::Label txBody{this, "txBody"};
    engine::Button btnOk{this, "btnOk"};
    engine::Button btnClose{this, "btnClose"};
};

class KitPage final : public engine::Scene {
public:
    static constexpr const char* kName = "KitPage";
    KitPage();
    std::string View() const override { return kName; }

    /// Hears the name of every control the player used (kitview prints them).
    std::function<void(const std::string&)> onAction;

    engine::Label money_UI{this, "money_UI"};
    engine::Label totalMoney_UI{this, "totalMoney_UI"};
    engine::Label reputation_UI{this, "reputation_UI"};
    engine::List<KitTab> tabs{this, "tabs"};

    engine::Button btnPlain{this, "btnPlain"};
    engine::Button btnCost{this, "btnCost"};
    engine::Button btnCostPoor{this, "btnCostPoor"};
    engine::Button btnVideo{this, "btnVideo"};
    engine::Button btnDisabled{this, "btnDisabled"};

    engine::List<KitGoodsRow> goods{this, "goods"};
    engine::List<KitCell> cells{this, "cells"};

    engine::Slider slider{this, "slider"};
    engine::Toggle toggle{this, "toggle"};
    engine::Label txToggle{this, "txToggle"};
    engine::InputField nameField{this, "nameField"};

    engine::Label txRich{this, "txRich"};
    engine::Label txLong{this, "txLong"};

    engine::Image progress{this, "progress"};
    engine::Image portrait{this, "portrait"};
    engine::Image pictureGrey{this, "pictureGrey"};
    engine::Image pictureSilhouette{this, "pictureSilhouette"};
    engine::Panel radar{this, "radar"};
    engine::Panel pie{this, "pie"};

    engine::Animator coins{this, "coins"};
    engine::Button btnCoins{this, "btnCoins"};
    engine::Button btnDialog{this, "btnDialog"};
    engine::Button btnGuide{this, "btnGuide"};
    engine::Label txStatus{this, "txStatus"};

    KitDialog dialog{this};
    /// The tutorial's dimming lives in the top layer, above every scene.
    engine::Panel guide;

private:
    void Did(const std::string& action, const std::string& status);
    void AddGoods();
    void SelectTab(std::size_t index);
    void StartGuide();
    void EndGuide();

    long long m_money = 382400;
};

/// Registers the kit page as a scene of the runtime.
void RegisterKitPage();

}  // namespace window
