// The market and partner refresh offers of a life: a video draws the market's offers, or the dating
// partners' properties, again. The two differ only in their feature, counter and maximum.
#pragma once

#include "engine/widgets.h"

namespace economy {
class GoodsShop;
}
namespace family {
class DateCtrl;
}

namespace services {

class RefreshADAsk : public engine::Panel {
public:
    RefreshADAsk(engine::Node* parent, std::string name);
    void UpdateUI();
    void OnClickClose();

    engine::Label txAdTime{this, "txAdTime"};
    engine::Button btnWatch{this, "btnWatch"};
    engine::Button btnClose{this, "btnClose"};
    bool isInit = false;

protected:
    virtual int UsesLeft() const = 0;
    virtual int MostUses() const = 0;
};

class GoodRefeshADAsk : public RefreshADAsk {
public:
    explicit GoodRefeshADAsk(engine::Node* parent);
    static inline engine::Ref<GoodRefeshADAsk> instance;

    void Init(economy::GoodsShop& goodsShop);
    void OnClickADRefeshShop();
    void DoRefeshShop();

    economy::GoodsShop* m_GoodsShop = nullptr;

private:
    int UsesLeft() const override;
    int MostUses() const override { return 10; }
};

class FereRefeshADAsk : public RefreshADAsk {
public:
    explicit FereRefeshADAsk(engine::Node* parent);
    static inline engine::Ref<FereRefeshADAsk> instance;

    void Init(family::DateCtrl& ctrl);
    void OnClickADRefeshFere();
    void DoRefeshFere();

    family::DateCtrl* m_DateCtrl = nullptr;

private:
    int UsesLeft() const override;
    int MostUses() const override { return 3; }
};

}  // namespace services
