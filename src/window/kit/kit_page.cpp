/*
 * Builds a sample scene in which each control reports its use through Did, which writes the status
 * line and tells onAction. The constructor fills the widgets with fixed sample data and wires
 * their handlers; after that the page changes only through those handlers. Two flows take more
 * than one step: the coin button plays a clip whose event adds the money, and the guide lifts one
 * button above a modal dimming until that button is pressed. A current runtime must exist before a
 * page is built or registered.
 */
#include "window/kit/kit_page.h"

#include "engine/runtime.h"

namespace window {
namespace {

constexpr const char* kCoinClip = "kit.coins";

std::string Money(long long amount) {
    // 38万2400, as the header writes sums.
    if (amount < 10000) return std::to_string(amount);
    // The remainder is not padded with zeros: 1260500 gives 126万500, the form of the fixed total
    // in the page's header.
    return std::to_string(amount / 10000) + "万" + std::to_string(amount % 10000);
}

}  // namespace

KitGoodsRow::KitGoodsRow(Node* list, std::string sprite, std::string name, std::string detail, std::string mark)
    : Panel(list, "") {
    icon.SetSprite(std::move(sprite));
    txName.SetText(std::move(name));
    txDetail.SetText(std::move(detail));
    tipImg.SetSprite(std::move(mark));
}

KitCell::KitCell(Node* grid, std::string sprite, std::string name, bool owned) : Panel(grid, "") {
    icon.SetSprite(std::move(sprite));
    // Goods the player does not own keep their picture, but greyed.
    icon.SetGrey(!owned);
    txName.SetText(std::move(name));
}

KitTab::KitTab(Node* bar, std::string text, bool dot) : Button(bar, "") {
    Set("text", std::move(text));
    Set("dot", dot);
    // Tabs start unselected; SelectTab marks one once the whole bar exists.
    Set("selected", false);
}

KitDialog::KitDialog(Node* parent) : Panel(parent, "dialog", false) {
    // The dialog covers the screen, so its node must be modal; LayoutFaults reports a shown dialog
    // whose node is not.
    SetModal(true);
    SetLayer(engine::layer::kPopup);
    Set("title", std::string("沈青禾"));
    txBody.SetText("公子也爱这雨前的新茶？我家茶山就在城南，改日不妨来坐坐。");
    btnOk.Set("text", std::string("幸会"));
    // Closing only deactivates the node. The page keeps this one dialog as a member and shows it
    // again, so its handlers are added once.
    const auto close = [this] { SetActive(false); };
    btnOk.onClick.Add(close);
    btnClose.onClick.Add(close);
}

// `guide` hangs under the runtime's top layer, not under this scene, yet as a member it is
// destroyed with the page.
KitPage::KitPage() : Scene(kName), guide(&engine::CurrentRuntime().Top(), "guide", false) {
    auto& runtime = engine::CurrentRuntime();
    // Clips belong to the runtime, while the registered factory makes a new page each time, so a
    // later page may find the clip already added.
    if (!runtime.Clips().Find(kCoinClip)) runtime.Clips().Add(engine::Clip{kCoinClip, 0.9, false, {{0.85, "land"}}});

    money_UI.SetText(Money(m_money));
    totalMoney_UI.SetText("126万500");
    reputation_UI.SetText("240");

    const char* tabNames[] = {"集市", "产业", "家宅", "消遣"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& tab = tabs.Add(tabNames[i], i == 2);
        tab.onClick.Add([this, i] { SelectTab(i); });
    }
    // Needs the tabs added above. Nobody listens to onAction yet, so this first choice goes
    // unreported, and its status text is replaced at the end of the constructor.
    SelectTab(0);

    btnPlain.Set("text", std::string("下一年"));
    btnPlain.onClick.Add([this] { Did("btnPlain", "过了一年"); });
    btnCost.Set("text", std::string("购入"));
    btnCost.Set("price", std::string("2,140"));
    btnCost.Set("affordable", true);
    btnCost.onClick.Add([this] { Did("btnCost", "买下了茶叶"); });
    btnCostPoor.Set("text", std::string("购入"));
    btnCostPoor.Set("price", std::string("126万"));
    btnCostPoor.Set("affordable", false);
    btnCostPoor.onClick.Add([this] { Did("btnCostPoor", "银子不够"); });
    btnVideo.Set("text", std::string("看戏得赏"));
    btnVideo.onClick.Add([this] { Did("btnVideo", "看完一出戏"); });
    btnDisabled.Set("text", std::string("已售罄"));
    btnDisabled.SetInteractable(false);
    btnDisabled.onClick.Add([this] { Did("btnDisabled", "不该到这里"); });

    AddGoods();

    const struct {
        const char* sprite;
        const char* name;
        bool owned;
    } things[] = {{"kit/rice", "稻米", true},  {"kit/tea", "茶叶", true},   {"kit/wine", "美酒", false},
                  {"kit/china", "瓷器", true}, {"kit/silk", "丝绸", false}, {"kit/rice", "新米", false},
                  {"kit/tea", "陈茶", true},   {"kit/wine", "黄酒", true}};
    for (const auto& thing : things) {
        auto& cell = cells.Add(thing.sprite, thing.name, thing.owned);
        const std::string name = thing.name;
        cell.btn.onClick.Add([this, name] { Did("cell", "看了看" + name); });
    }

    slider.SetRange(0, 60);
    slider.SetWholeNumbers(true);
    slider.SetValue(25);
    // Added after SetValue, so the starting 25 is not reported as a purchase.
    slider.onValueChanged.Add(
        [this](float value) { Did("slider", "买入 " + std::to_string(static_cast<int>(value)) + " 担"); });
    toggle.SetIsOnWithoutNotify(true);
    txToggle.SetText("音乐");
    toggle.onValueChanged.Add([this](bool on) { Did("toggle", on ? "开了音乐" : "关了音乐"); });
    nameField.SetPlaceholder("给商号起个名字");
    nameField.SetCharacterLimit(8);
    nameField.onEndEdit.Add([this](const std::string& text) { Did("nameField", "商号：" + text); });

    txRich.SetRich(true);
    txRich.SetText(
        "今年<color=#3d7f68>茶叶</color>涨了<b>三成</b>，"
        "<link=market>去集市看看</link>，或者<link=home>回家歇歇</link>。");
    txRich.onLink.Add([this](const std::string& target) { Did("txRich", "链接 " + target); });
    txLong.SetText(
        "江南三月，雨细如丝。码头上的船家说，今年北边的客商来得早，茶价怕是要涨；"
        "可城东的米行掌柜却摇头，说粮船压在半路，米价才是该看的。");

    progress.SetFill(0.62);
    portrait.SetSprite("kit/partner");
    pictureGrey.SetSprite("kit/silk");
    pictureGrey.SetGrey(true);
    pictureSilhouette.SetSprite("kit/tea");
    pictureSilhouette.SetSilhouette(true);
    radar.Set("values", std::vector<double>{0.8, 0.55, 0.9, 0.35, 0.6});
    pie.Set("values", std::vector<double>{45, 25, 18, 12});

    btnCoins.Set("text", std::string("收账"));
    // The press only starts the clip; the money is added when the clip's event arrives.
    btnCoins.onClick.Add([this] {
        coins.Play(kCoinClip);
        Did("btnCoins", "收账中……");
    });
    // The event's name is ignored, since the clip played here has a single event. The first payout
    // takes 382400 to 384540, shown as 38万4540.
    coins.onEvent.Add([this](const std::string&) {
        m_money += 2140;
        money_UI.SetText(Money(m_money));
        Did("coins", "收了 2140 两");
    });

    btnDialog.Set("text", std::string("结识"));
    btnDialog.onClick.Add([this] {
        dialog.SetActive(true);
        Did("btnDialog", "遇见一位故人");
    });
    // Joins the closing handler that KitDialog added to the same button, so one press both closes
    // the dialog and reports it.
    dialog.btnOk.onClick.Add([this] { Did("btnOk", "幸会"); });
    btnGuide.Set("text", std::string("引导"));
    btnGuide.onClick.Add([this] { StartGuide(); });

    guide.Set("view", std::string("GuideDimming"));
    guide.SetLayer(engine::layer::kGuide);
    guide.SetModal(true);
    txStatus.SetText("点一点上面的东西");
}

void KitPage::AddGoods() {
    const struct {
        const char* sprite;
        const char* name;
        const char* detail;
        const char* mark;
    } goodsList[] = {{"kit/rice", "稻米", "928", "kit/high"},    {"kit/tea", "茶叶", "2,140", ""},
                     {"kit/wine", "美酒", "3,675", "kit/low"},   {"kit/china", "瓷器", "12,900", ""},
                     {"kit/silk", "丝绸", "26,480", "kit/high"}, {"kit/tea", "新茶", "3,020", ""}};
    for (const auto& g : goodsList) {
        auto& row = goods.Add(g.sprite, g.name, g.detail, g.mark);
        // Each handler owns a copy of the name, because the loop's variables are gone by the time
        // of a click.
        const std::string name = g.name;
        row.btn.onClick.Add([this, name] { Did("goods", "看了看" + name); });
        // A row that removes itself in its own handler: the list and its view must both survive it.
        row.btnRemove.onClick.Add([this, &row, name] {
            goods.Remove(row);
            Did("btnRemove", "卖光了" + name);
        });
    }
}

// `index` must be below tabs.Size(), as it is used unchecked after the loop. Choosing a tab clears
// its dot, and nothing here sets it again.
void KitPage::SelectTab(std::size_t index) {
    for (std::size_t i = 0; i < tabs.Size(); ++i) {
        tabs[i].Set("selected", i == index);
        if (i == index) tabs[i].Set("dot", false);
    }
    Did("tab", std::string("换到") + tabs[index].Text("text"));
}

// Lifts the button as the modal dimming goes up, so that it stays within reach; pressing it is the
// way out of the guide. The button keeps its ordinary handler, so that press also reports
// btnPlain.
void KitPage::StartGuide() {
    btnPlain.SetLifted(true);
    guide.SetActive(true);
    Did("btnGuide", "点一下「下一年」");
    // The owner and the key "guide" name this handler, so EndGuide can take it off without
    // touching the one from the constructor.
    btnPlain.onClick.Add([this] { EndGuide(); }, this, "guide");
}

// Called from within btnPlain's own onClick, so it removes the very handler that is running.
// Without the removal, each further guide would leave one more handler on the button.
void KitPage::EndGuide() {
    btnPlain.onClick.Remove(this, "guide");
    btnPlain.SetLifted(false);
    guide.SetActive(false);
}

void KitPage::Did(const std::string& action, const std::string& status) {
    txStatus.SetText(status);
    // onAction is optional, and calling an empty std::function would throw. The status is set
    // first, so a listener finds it up to date.
    if (onAction) onAction(action);
}

void RegisterKitPage() {
    // The factory captures nothing and builds a fresh page at each call, so sums, goods and dots
    // start over.
    engine::CurrentRuntime().Scenes().Register(KitPage::kName, [] { return std::make_unique<KitPage>(); });
}

}  // namespace window
