// The detail view of an industry, its help text, and the questions that lead to a child manager.
#pragma once

#include <string>

#include "economy/common/manager_question.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace family {
class ChildEntity;
}

namespace economy {

class Industry_Type_pf;

class IndustryChildHelp : public engine::Panel {
public:
    explicit IndustryChildHelp(engine::Node* parent);
    engine::Label txContent{this, "txContent"};
    engine::Button btnClose{this, "btnClose"};
    void Init(const std::string& content);
    void OnClickClose();
};

class IndustryDetail : public engine::Panel {
public:
    explicit IndustryDetail(engine::Node* parent);

    engine::Ref<Industry_Type_pf> data;
    engine::Label title{this, "title"};
    engine::Image icon{this, "icon"};
    engine::Label txValueCaption{this, "txValueCaption"};
    engine::Label txValue{this, "txValue"};
    engine::Label txType{this, "txType"};
    engine::Label txZhanggui{this, "txZhanggui"};
    engine::Label txZhangguiName{this, "txZhangguiName", false};
    engine::Image imgZhanggui{this, "imgZhanggui", false};
    engine::Button btnTip{this, "btnTip"};
    engine::Button btnFindHost{this, "btnFindHost"};
    engine::Button btnSeal{this, "btnSeal"};
    engine::Button btnClose{this, "btnClose"};
    IndustryChildHelp m_Help{this};

    void Init(Industry_Type_pf& slot);
    void UpdateUI();
    Industry_Type_pf* GetData() const { return data.get(); }
    void ShowTip();
    void FindHost();
    void Seal();
};

/// Asks whether to replace the current manager, or to pick a child when there is none.
class IndustryChangeHost : public ManagerQuestion {
public:
    explicit IndustryChangeHost(engine::Node* parent);

    void Init(const family::ChildEntity& pEntity);

private:
    void CloseDetail() override;
};

}  // namespace economy
