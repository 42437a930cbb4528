// The tab groups of the life screen's two bars of system buttons. The normal bar pages through the
// market, the industries and the family, and opens the pastimes; the business bar through the club,
// the bank and the army, each behind its money gate. A tab's pages are other features' panels, found by
// their names in the scene when the group first shows, after every feature has made its panels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/widgets.h"
#include "foundation/tabs/tab_ctrl_normal.h"
#include "foundation/tabs/tab_gates.h"

namespace core {

class GameScene;

/// What a life-screen tab shows: the names of its panels in the scene.
using TabPages = std::vector<std::string>;

/// A tab of a life-screen bar, on any tab class (the gate tabs included): its caption, and its pages,
/// which it shows and hides with its content.
template <class Base>
class LifeTab : public Base {
public:
    LifeTab(engine::Node* parent, std::string name, TabType_Normal type, std::string captionKey, TabPages pages)
        : Base(parent, std::move(name), type), m_captionKey(std::move(captionKey)), m_pages(std::move(pages)) {}

    engine::Label label{this, "label"};

    void Init(TabCtrl_Normal* p_ctrl) override;
    void ShowContent() override {
        SetPagesActive(true);
        Base::ShowContent();
    }
    void HideContent(bool selfSprite) override {
        SetPagesActive(false);
        Base::HideContent(selfSprite);
    }
    /// The pages found when the group was initialised.
    const std::vector<engine::Ref<engine::Node>>& Pages() const { return m_found; }

private:
    void SetPagesActive(bool active) {
        for (const auto& page : m_found)
            if (page) page->SetActive(active);
    }

    std::string m_captionKey;
    TabPages m_pages;
    std::vector<engine::Ref<engine::Node>> m_found;
};

/// The pastimes tab opens the pastimes screen over whichever page is shown and never becomes the current
/// tab itself: the screen is a dialog of its own, and closing it leaves the bar as it was.
class PastimesTab : public TabBase_Normal {
public:
    using TabBase_Normal::TabBase_Normal;
    bool ShowCondition(TabBase_Normal* targetTab) override;
};

/// The normal bar's group: the market with the warehouse, the industries, the house with the family
/// panel, and the way to the pastimes.
class NormalLifeTabs : public TabCtrl_Normal {
public:
    explicit NormalLifeTabs(engine::Node* parent);

    LifeTab<TabBase_Normal> tabMarket;
    LifeTab<TabBase_Normal> tabCompany;
    LifeTab<TabBase_Normal> tabFere;
    LifeTab<PastimesTab> tabEntertain;
};

/// The business bar's group: the club first, then the bank and the army.
class BusinessLifeTabs : public TabCtrl_Normal {
public:
    explicit BusinessLifeTabs(engine::Node* parent);

    LifeTab<TabBase_Normal_Club> tabClub;
    LifeTab<TabBase_Normal_Bank> tabBank;
    LifeTab<TabBase_Normal_Army> tabArmy;
};

/// Puts both groups on the scene's bars, points the hub at the normal one and wires the money gates to
/// the running life.
void AddLifeTabs(GameScene& scene);

}  // namespace core
