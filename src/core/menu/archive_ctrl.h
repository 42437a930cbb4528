// The menu's profile archive: one window with five pages (the partner album, the goods choice for later
// lives, the tiered achievements, the one-life badges and the heirloom codex), switched by lantern tabs.
// It always opens on the partner album, keeps a red dot on the goods tab and on the achievements tab,
// and will not leave the goods page, nor close, while the goods choice is incomplete.
//
// The goods page is the economy's, made here; the other pages belong to the features that add them to
// the menu, and the window takes them by name when it is initialised.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/widgets.h"

namespace economy {
class Archive_MarketCtrl;
}

namespace core {

class ArchiveCtrl : public engine::Panel {
public:
    explicit ArchiveCtrl(engine::Node* parent);
    ~ArchiveCtrl() override;

    /// One lantern tab: its button, its lantern image, and its caption.
    class Lantern : public engine::Button {
    public:
        Lantern(engine::Node* parent, std::string name, std::string captionKey);
        engine::Image imgLantern{this, "imgLantern"};
        engine::Label label{this, "label"};
    };

    /// The names under which features add the five pages to the menu, in tab order.
    static constexpr std::array<const char*, 5> kPageNames{"Archive_FereCtrl", "Archive_MarketCtrl",
                                                           "Archive_AchievementCtrl", "Archive_ChallengeCtrl",
                                                           "Archive_HeirloomCtrl"};

    /// The window that ShowCtrl shows and CloseArchive hides: the shell itself.
    engine::Panel& self_Obj{*this};
    engine::Label txTitle{this, "txTitle"};
    Lantern lanternFere{this, "lanternFere", "tx_ui_archiveFere"};
    Lantern lanternMarket{this, "lanternMarket", "tx_ui_archiveMarket"};
    Lantern lanternAchievement{this, "lanternAchievement", "tx_ui_archiveTier"};
    Lantern lanternChallenge{this, "lanternChallenge", "tx_ui_archiveBadge"};
    Lantern lanternHeirloom{this, "lanternHeirloom", "tx_ui_archiveHeirloom"};
    /// The red dots of the goods tab and of the achievements tab.
    engine::Panel maskRedPoint{&lanternMarket, "maskRedPoint", false};
    engine::Panel actRedPoint{&lanternAchievement, "actRedPoint", false};
    /// The one parent of the pages that the window holds itself.
    engine::Panel pages{this, "pages"};
    engine::Button btnClose{this, "btnClose"};

    /// The five pages, in tab order; set by Init.
    engine::Ref<engine::Node> archive_FereCtrl, archive_MarketCtrl, archive_AchievementCtrl, archive_ChallengeCtrl,
        archive_HeirloomCtrl;
    std::string lightLantern = "ui/lantern_tab";
    std::string darkLantern = "ui/lantern_tab_dark";
    std::string selected_TextColor = "#B8382B";
    std::string notSelected_TextColor = "#76634D";
    engine::Image* img_fere = &lanternFere.imgLantern;
    engine::Image* lastSelectLantern = nullptr;
    bool isInit = false;

    /// The menu's init step: builds the pages once and opens on the partner album.
    void Init();
    /// Opens the window with the red dots of the flags.
    void ShowCtrl();
    /// Shows one page, hiding the others; nothing when it is shown already or the goods page holds.
    void ShowItem(engine::Node& item);
    /// Lights one lantern and darkens the one lit before.
    void ShowLantern(engine::Image& btnImg);
    void CloseArchive();
    void CloseMaskPoint();
    void CloseActPoint();
    /// The label of the first direct child of `parent` that has one.
    static bool GetTextFirstChildInParent(engine::Label*& text, engine::Node& parent);

    void OnShown() override;
    void OnHidden() override;

private:
    /// The pages in tab order, with their lanterns.
    std::array<engine::Node*, 5> Pages() const;
    std::array<Lantern*, 5> Lanterns();
    /// The page of a lantern; null, and logged, when its feature has not added it to the menu.
    engine::Node* TakePage(engine::Node& menu, std::size_t index);
    /// False when the goods page is shown and refuses to be left.
    bool MayLeaveMarket();
    void OpenOnFere();
    void HidePagesOutside();

    std::unique_ptr<economy::Archive_MarketCtrl> m_market;
};

}  // namespace core
