/*
 * Runs the archive window of the menu: five pages, each with a lantern button, of which one page
 * at a time is shown. Init collects the pages, wires the lanterns and must run once before the
 * window's show and hide hooks do anything. A lantern press goes through ShowItem for the page and
 * ShowLantern for the highlight, and both first ask MayLeaveMarket, since the market page can
 * refuse to be left. Closing the window asks the same question. Pages may live outside the
 * window's own node, so hiding the window has to hide them separately.
 */
#include "core/menu/archive_ctrl.h"

#include "core/menu/main_ctrl.h"
#include "core/run/global.h"
#include "economy/archive/archive_market.h"
#include "engine/log.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

// These index kPageNames, Pages(), Lanterns() and the slots in Init alike, so a page that moves in
// one has to move in all. The heirloom page is the fifth, index 4.
constexpr std::size_t kFere = 0;
constexpr std::size_t kMarket = 1;
constexpr std::size_t kAchievement = 2;
constexpr std::size_t kChallenge = 3;

}  // namespace

ArchiveCtrl::Lantern::Lantern(engine::Node* parent, std::string name, std::string captionKey)
    : engine::Button(parent, std::move(name)) {
    label.SetText(Util::ToLanguageText(captionKey));
}

ArchiveCtrl::ArchiveCtrl(engine::Node* parent) : engine::Panel(parent, "ArchiveCtrl", false) {
    SetModal(true);
    txTitle.SetText(Util::ToLanguageText("tx_ui_archive"));
    btnClose.onClick.Add([this] { CloseArchive(); });
    for (Lantern* lantern : Lanterns()) lantern->imgLantern.SetSprite(darkLantern);
}

// Defined here because destroying the unique_ptr to the market page needs its complete type, which
// this file includes.
ArchiveCtrl::~ArchiveCtrl() = default;

// An entry is null when its page was not found, so callers test each one.
std::array<engine::Node*, 5> ArchiveCtrl::Pages() const {
    return {archive_FereCtrl.get(), archive_MarketCtrl.get(), archive_AchievementCtrl.get(),
            archive_ChallengeCtrl.get(), archive_HeirloomCtrl.get()};
}

std::array<ArchiveCtrl::Lantern*, 5> ArchiveCtrl::Lanterns() {
    return {&lanternFere, &lanternMarket, &lanternAchievement, &lanternChallenge, &lanternHeirloom};
}

// The market page is created and owned here, under the window's own node; the other four are
// looked up by name in the menu and stay owned there.
engine::Node* ArchiveCtrl::TakePage(engine::Node& menu, std::size_t index) {
    const char* name = kPageNames[index];
    if (index == kMarket) {
        m_market = std::make_unique<economy::Archive_MarketCtrl>(&pages);
        return m_market.get();
    }
    if (engine::Node* page = menu.Find(name)) return page;
    // Every page's feature adds it to the menu before the archive is set up; a lantern without its page
    // stays dark rather than showing another page.
    engine::Log().error("档案页 {} 不在主菜单中", name);
    return nullptr;
}

void ArchiveCtrl::Init() {
    if (isInit) return;
    engine::Node& menu = *Root();
    engine::Ref<engine::Node>* slots[] = {&archive_FereCtrl, &archive_MarketCtrl, &archive_AchievementCtrl,
                                          &archive_ChallengeCtrl, &archive_HeirloomCtrl};
    for (std::size_t i = 0; i < kPageNames.size(); ++i) *slots[i] = TakePage(menu, i);
    // Gives ShowLantern a previous lantern to darken on its first run.
    lastSelectLantern = img_fere;
    if (auto* main = MainCtrl::instance.get()) main->PartnerAlbumInit();
    if (m_market) m_market->Init(*this);
    const auto lanterns = Lanterns();
    const auto pagesInOrder = Pages();
    for (std::size_t i = 0; i < lanterns.size(); ++i) {
        // The press handler holds a Ref to the page and tests it at the time of the press, not
        // when it is wired.
        engine::Ref<engine::Node> page(pagesInOrder[i]);
        Lantern* lantern = lanterns[i];
        // One press asks the goods page for each of its two halves, as it always has.
        lantern->onClick.Add([this, page, lantern] {
            if (page) ShowItem(*page);
            ShowLantern(lantern->imgLantern);
        });
    }
    // Called directly because OnShown does nothing until isInit is set.
    OpenOnFere();
    isInit = true;
    // OpenOnFere has just activated a page. If the window itself is hidden, a page outside it
    // would otherwise show over the menu.
    if (!IsShown()) HidePagesOutside();
}

void ArchiveCtrl::HidePagesOutside() {
    // Pages that other features keep beside the menu's panels are hidden with the window, as the
    // window's own pages are by being inside it.
    for (engine::Node* page : Pages())
        if (page && !page->IsDescendantOf(*this)) page->SetActive(false);
}

void ArchiveCtrl::OnHidden() {
    if (isInit) HidePagesOutside();
}

void ArchiveCtrl::OpenOnFere() {
    const auto pagesInOrder = Pages();
    // Switching these off first matters twice: ShowItem returns early for a page that is already
    // active, and an inactive market page is not asked whether it may be left.
    for (std::size_t i : {kFere, kMarket, kAchievement, kChallenge})
        if (pagesInOrder[i]) pagesInOrder[i]->SetActive(false);
    if (archive_FereCtrl) ShowItem(*archive_FereCtrl);
    ShowLantern(*img_fere);
}

void ArchiveCtrl::OnShown() {
    if (isInit) OpenOnFere();
}

void ArchiveCtrl::ShowCtrl() {
    const auto& global = Global::Instance();
    actRedPoint.SetActive(global.achieve_Achievement);
    maskRedPoint.SetActive(global.achieve_Masket);
    self_Obj.SetActive(true);
}

// True when the market page is missing or inactive; otherwise the page itself decides.
bool ArchiveCtrl::MayLeaveMarket() {
    if (!m_market || !m_market->IsActiveSelf()) return true;
    return m_market->IsLeaveMarketPanel();
}

void ArchiveCtrl::ShowItem(engine::Node& item) {
    // Pressing the lantern of the open page ends here, so the page does not flicker and no tab
    // sound plays.
    if (item.IsActiveSelf() || !MayLeaveMarket()) return;
    // The pages of other features live beside the menu's other panels, so the window hides its five
    // pages rather than every sibling.
    for (engine::Node* page : Pages())
        if (page) page->SetActive(false);
    item.SetActive(true);
    SoundCtrl::instance().Play(SoundType::SwitchTab);
}

void ArchiveCtrl::ShowLantern(engine::Image& btnImg) {
    // ShowItem returns no result, so the question is put again. If the switch went through, the
    // market page is already inactive and this passes; if it was refused, the old lantern stays
    // lit.
    if (!MayLeaveMarket()) return;
    engine::Label* text = nullptr;
    if (lastSelectLantern) {
        if (engine::Node* parent = lastSelectLantern->Parent(); parent && GetTextFirstChildInParent(text, *parent))
            text->SetColor(notSelected_TextColor);
        // Darken before lighting: when the same lantern is chosen again, the reverse order would
        // leave it dark.
        lastSelectLantern->SetSprite(darkLantern);
    }
    btnImg.SetSprite(lightLantern);
    if (engine::Node* parent = btnImg.Parent(); parent && GetTextFirstChildInParent(text, *parent))
        text->SetColor(selected_TextColor);
    lastSelectLantern = &btnImg;
}

void ArchiveCtrl::CloseArchive() {
    // The sound comes before the check, so it plays even when the market page keeps the window
    // open.
    SoundCtrl::instance().Play(SoundType::Close);
    if (!MayLeaveMarket()) return;
    self_Obj.SetActive(false);
}

// Reached from the economy through ArchiveCloseMaskPoint; the menu then updates its own red mark.
void ArchiveCtrl::CloseMaskPoint() {
    maskRedPoint.SetActive(false);
    if (auto* menu = MainCtrl::instance.get()) menu->CtrlAchieveRed();
}

void ArchiveCtrl::CloseActPoint() {
    actRedPoint.SetActive(false);
    if (auto* menu = MainCtrl::instance.get()) menu->CtrlAchieveRed();
}

// Looks at direct children only and takes the first label. On failure text is null, so callers
// must test the result before using it.
bool ArchiveCtrl::GetTextFirstChildInParent(engine::Label*& text, engine::Node& parent) {
    for (engine::Node* child : parent.Children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            text = label;
            return true;
        }
    }
    text = nullptr;
    return false;
}

}  // namespace core
