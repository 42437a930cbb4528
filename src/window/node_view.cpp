/*
 * Mirrors a widget node into a property map that QML binds to, and carries QML's input back to the
 * runtime. The node owns a link as its observer, and the link points weakly at the view. Property
 * changes pass through it at once, while changes of children only queue the view until
 * FlushChildren. When the node ends, the link orphans the view, which from then on refuses input
 * and is deleted by the event loop.
 */
#include "window/node_view.h"

#include <QQmlEngine>
#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/view_input.h"
#include "engine/widgets.h"
#include "window/input_record.h"
#include "window/panel_loads.h"

namespace window {
namespace {

/// Views whose children changed in this frame; published together at its end.
std::vector<QPointer<NodeView>>& DirtyViews() {
    static std::vector<QPointer<NodeView>> views;
    return views;
}

/// Names that QML reads on every view and that no node property or child may take.
bool IsReserved(const QString& key) {
    // The view writes "rows" and "styled" itself, through Put, which does not ask this list;
    // Publish and PublishChildren do ask it, so a node cannot overwrite them.
    static const QStringList reserved{"rows",       "styled",  "objectName", "tap",       "drag",        "type",
                                      "submitEdit", "link",    "path",       "destroyed", "deleteLater", "valueChanged",
                                      "gesture",    "measure", "drawLayer",  "rowsModel"};
    return reserved.contains(key);
}

// One flag for all views: Publish sets it and TakeShownChanges clears it, so many changes between
// two calls read as one.
bool g_shownChanged = false;

/// Whether the art folder holds the picture. The files found are remembered: a panel that opens sets
/// dozens of sprites, and no picture goes while the game runs.
bool PictureExists(engine::Runtime& runtime, const std::string& sprite) {
    static std::unordered_set<std::string> found;
    std::string path = runtime.GetPorts().files->ContentPath("art/" + sprite + ".svg").string();
    // Only hits are remembered. A missing picture is looked for on the disk again each time it is
    // set.
    if (found.contains(path)) return true;
    if (!std::filesystem::exists(path)) return false;
    found.insert(std::move(path));
    return true;
}

}  // namespace

/// The node's observer. The node owns it; its end tells the view that the node is gone.
class NodeLink final : public engine::Observer {
public:
    explicit NodeLink(NodeView* view) : m_view(view) {}
    ~NodeLink() override {
        if (m_view) m_view->Orphan();
    }
    void PropertyChanged(const std::string& key, const engine::Value& value) override {
        if (m_view) m_view->Publish(key, value);
    }
    void ChildrenChanged() override {
        if (m_view) m_view->ChildrenDirty();
    }
    NodeView* View() const { return m_view; }

private:
    QPointer<NodeView> m_view;
};

NodeView* NodeView::Of(engine::Node& node) {
    if (auto* found = Find(node)) return found;
    // The constructor registers the view as the node's observer, which is how the next Find
    // reaches it; Orphan later has it deleted.
    return new NodeView(node);
}

NodeView* NodeView::Find(const engine::Node& node) {
    // No observer, an observer of another kind and a link whose view is gone all give null, and Of
    // then puts a new link in its place.
    auto* link = dynamic_cast<NodeLink*>(node.observer.get());
    return link ? link->View() : nullptr;
}

NodeView::NodeView(engine::Node& node) : QQmlPropertyMap(this, nullptr), m_node(&node) {
    // The view has no parent, so without this the QML engine could take it for its own and collect
    // it while the node still uses it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    node.observer = std::make_unique<NodeLink>(this);
    // A map's type is made again for every key it gains: a new view takes all of its keys at once.
    QVariantHash first;
    m_first = &first;
    for (const auto& [key, value] : node.Properties()) Publish(key, value);
    PublishChildren();
    // The pointer is to a local, so it must be cleared before the constructor ends. Until the
    // insert below, the map itself is empty and value() finds none of the keys gathered so far.
    m_first = nullptr;
    insert(first);
}

void NodeView::Put(const QString& key, const QVariant& value) {
    if (m_first)
        m_first->insert(key, value);
    else
        insert(key, value);
}

QVariant NodeView::ToVariant(const engine::Value& value) {
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                // A list of variants reads as an array in QML.
                QVariantList list;
                list.reserve(static_cast<qsizetype>(v.size()));
                for (double d : v) list << d;
                return list;
            } else {
                return QVariant(v);
            }
        },
        value);
}

QVariant NodeView::ToQmlColor(const engine::Value& value) {
    // Nodes write "#RRGGBBAA"; QML reads eight digits as "#AARRGGBB".
    constexpr std::size_t kRgbaLength = 9;
    const auto* text = std::get_if<std::string>(&value);
    if (!text || text->size() != kRgbaLength || text->front() != '#') return ToVariant(value);
    // For example, "#FF800040" gives "40" and then "FF8000", so QML gets "#40FF8000". Anything
    // that is not nine characters starting with '#', such as "#FF8000", has already been passed on
    // unchanged.
    return QString::fromStdString("#" + text->substr(7, 2) + text->substr(1, 6));
}

void NodeView::Publish(const std::string& key, const engine::Value& value) {
    const QString name = QString::fromStdString(key);
    if (IsReserved(name)) {
        if (engine::Runtime::Exists())
            engine::Runtime::Current().ReportFailure(m_node->Path() + ": the property name '" + key +
                                                     "' is reserved by the window");
        return;
    }
    Put(name, key == "color" ? ToQmlColor(value) : ToVariant(value));
    // Lifting a node above a guide's dimming moves it to other items too.
    if (key == "active" || key == "lifted") g_shownChanged = true;
    // The styled text depends on both keys, so a change of either makes it again. PublishStyled
    // reads them from the node, not from the value passed here, so the node must already hold the
    // new value when it tells its observer.
    if (key == "text" || key == "rich") PublishStyled();
    if (key == "sprite" && engine::Runtime::Exists()) {
        const auto* sprite = std::get_if<std::string>(&value);
        auto& runtime = engine::Runtime::Current();
        // The name has been published by now: the check reports a missing picture but does not
        // hold it back.
        if (sprite && !sprite->empty() && !PictureExists(runtime, *sprite))
            runtime.ReportFailure(m_node->Path() + ": missing picture " + *sprite);
    }
}

void NodeView::PublishStyled() {
    const std::string text = m_node->Text("text");
    Put("styled",
        QString::fromStdString(m_node->Flag("rich") ? engine::RichToStyled(text) : engine::PlainToStyled(text)));
}

void NodeView::ChildrenDirty() {
    if (m_childrenDirty) return;
    m_childrenDirty = true;
    DirtyViews().emplace_back(this);
}

bool NodeView::FlushChildren() {
    bool any = false;
    // Publishing may make new views, whose children are published as they are made.
    while (!DirtyViews().empty()) {
        // The batch is moved out because publishing may queue further views, and growing the list
        // during the walk would invalidate it. The outer loop then takes those views as a batch of
        // their own.
        auto views = std::move(DirtyViews());
        DirtyViews().clear();
        for (auto& view : views) {
            if (!view || !view->m_childrenDirty) continue;
            // Cleared before publishing, so that a change made meanwhile can queue the view again.
            view->m_childrenDirty = false;
            // A view orphaned during this flush is out of the shared list but may still be in this
            // batch, alive and without a node.
            if (view->m_node) view->PublishChildren();
            any = true;
        }
    }
    return any;
}

bool NodeView::TakeShownChanges() { return std::exchange(g_shownChanged, false); }

// Sorts the children into unnamed ones, which become rows in tree order, and named ones, each
// under its own key. Of makes the missing views, and their constructors come back here, so one
// call builds views for the whole new subtree. If two children share a name, the later one stands.
void NodeView::PublishChildren() {
    QVariantList rows;
    QList<QObject*> rowViews;
    QStringList names;
    for (engine::Node* child : m_node->Children()) {
        if (child->Name().empty()) {
            rowViews << Of(*child);
            rows << QVariant::fromValue<QObject*>(rowViews.back());
            continue;
        }
        const QString name = QString::fromStdString(child->Name());
        if (IsReserved(name)) {
            if (engine::Runtime::Exists())
                engine::Runtime::Current().ReportFailure(child->Path() + ": the name is reserved by the window");
            continue;
        }
        names << name;
        auto* view = Of(*child);
        if (value(name).value<QObject*>() != view) Put(name, QVariant::fromValue<QObject*>(view));
    }
    // A named child that left reads null, never a view of something else.
    for (const QString& key : keys()) {
        if (names.contains(key) || !value(key).canConvert<QObject*>()) continue;
        // A key that is already null is left alone, and so is one that the node holds as a
        // property, since Publish writes that value.
        if (value(key).value<QObject*>() != nullptr && !m_node->Property(key.toStdString()))
            Put(key, QVariant::fromValue<QObject*>(nullptr));
    }
    if (value("rows").toList() != rows) Put("rows", rows);
    if (m_rowsModel) m_rowsModel->Set(rowViews);
}

QObject* NodeView::rowsModel() {
    if (!m_rowsModel) {
        m_rowsModel = new ViewsModel("modelData", this);
        QQmlEngine::setObjectOwnership(m_rowsModel, QQmlEngine::CppOwnership);
        QList<QObject*> rowViews;
        // Filled from the published rows rather than from the node's children, so the model agrees
        // with what QML reads before the next flush, and the call still works once the node is
        // gone.
        for (const QVariant& row : value("rows").toList()) rowViews << row.value<QObject*>();
        m_rowsModel->Set(rowViews);
    }
    return m_rowsModel;
}

// Called from the link's destructor while the node is being destroyed, so the node must not be
// read here, only forgotten.
void NodeView::Orphan() {
    m_node = nullptr;
    std::erase_if(DirtyViews(), [this](const QPointer<NodeView>& view) { return view == this; });
    deleteLater();
}

bool NodeView::tap() {
    // Declared first so that it ends last: panels put off during the tap load after the runtime
    // has answered and the input is recorded. The other input methods keep the same order.
    const PanelLoadsHeld held;
    if (!m_node || !engine::Runtime::Exists()) return false;
    engine::Node& node = *m_node;
    const bool delivered = engine::Runtime::Current().Tap(node);
    // A refused tap is handed on too, with false.
    RecordInput(node, delivered);
    return delivered;
}

bool NodeView::drag(double value) {
    const PanelLoadsHeld held;
    // The cast gives null both for a node that is gone and for one that is not a slider, so one
    // check covers both.
    auto* slider = dynamic_cast<engine::Slider*>(m_node);
    if (!slider || !engine::Runtime::Exists()) return false;
    const bool delivered = engine::Runtime::Current().Drag(*slider, static_cast<float>(value));
    RecordInput(*slider, delivered);
    return delivered;
}

bool NodeView::gesture(const QString& phase, double coordinate) {
    const PanelLoadsHeld held;
    if (!m_node || !engine::Runtime::Exists()) return false;
    engine::Node& node = *m_node;
    const bool delivered = engine::Gesture(engine::Runtime::Current(), node, phase.toStdString(), coordinate);
    RecordInput(node, delivered);
    return delivered;
}

void NodeView::measure(const QVariantList& values) {
    const PanelLoadsHeld held;
    if (!m_node || !engine::Runtime::Exists()) return;
    std::vector<double> numbers;
    numbers.reserve(static_cast<std::size_t>(values.size()));
    // An entry that is not a number becomes 0 and keeps its place, so the later numbers do not
    // shift.
    for (const QVariant& value : values) numbers.push_back(value.toDouble());
    engine::Measured(engine::Runtime::Current(), *m_node, numbers);
}

bool NodeView::type(const QString& text) {
    const PanelLoadsHeld held;
    auto* field = dynamic_cast<engine::InputField*>(m_node);
    if (!field || !engine::Runtime::Exists()) return false;
    const bool delivered = engine::Runtime::Current().Type(*field, text.toStdString(), false);
    RecordInput(*field, delivered);
    return delivered;
}

void NodeView::submitEdit() {
    const PanelLoadsHeld held;
    if (!m_node || !engine::Runtime::Exists()) return;
    auto& runtime = engine::Runtime::Current();
    // When another field has already taken the focus, this late call must not end that field's
    // edit.
    if (runtime.Focused() == m_node) runtime.EndEdit();
}

bool NodeView::link(const QString& target) {
    const PanelLoadsHeld held;
    auto* label = dynamic_cast<engine::Label*>(m_node);
    if (!label || !engine::Runtime::Exists()) return false;
    const bool delivered = engine::Runtime::Current().TapLink(*label, target.toStdString());
    RecordInput(*label, delivered);
    return delivered;
}

double NodeView::drawZ(const QVariant& /*ownLayer*/) const {
    if (!m_node) return engine::layer::kScene;
    double layer = engine::layer::kScene;
    for (const engine::Node* node = m_node; node; node = node->Parent()) {
        if (!node->Property("layer")) continue;
        layer = node->Number("layer");
        break;
    }
    // Layers lie ten or more apart: the order in the tree is a fraction within one, by the place of the
    // scene's child that holds the node and then by the place of that child's child.
    std::vector<std::size_t> places;
    // Collects places from the node upwards and stops at the root, which has no parent. The
    // scene's child therefore comes last, and the loop below reads from the back.
    for (const engine::Node* node = m_node; node->Parent(); node = node->Parent()) {
        const auto& siblings = node->Parent()->Children();
        places.push_back(
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin()));
    }
    constexpr double kOrderStep = 1.0 / 1024;
    double order = 0;
    double step = kOrderStep;
    for (auto place = places.rbegin(); place != places.rend() && place - places.rbegin() < 2; ++place) {
        // On layer 10, the sixth child of the scene's third child gets 10 + 2/1024 + 5/1048576,
        // about 10.00196. The cap at 1023 keeps the sum of both fractions below 1, so no place
        // reaches the next layer; children past the cap tie, and deeper nodes share the place of
        // their ancestor.
        order += static_cast<double>(std::min<std::size_t>(*place, 1023)) * step;
        step *= kOrderStep;
    }
    return layer + order;
}

QString NodeView::path() const { return m_node ? QString::fromStdString(m_node->Path()) : QString(); }

}  // namespace window
