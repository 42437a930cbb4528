pragma ComponentBehavior: Bound
import QtQuick

// The view of a plain or red-dot tab group: the kit's tab bar over the group's tabs, given by name in
// display order. A tab shows the text of its child "label" and, in the red-dot family, its child "dot".
// A tap goes to the tab's node; the group decides whether the tab changes, so the bar follows it.
TabBar {
    id: view

    property var group: null
    property var tabNames: []
    readonly property var tabNodes: view.tabNames.map(name => view.group ? view.group[name] : null)

    function selectedIndex(): int {
        return Math.max(0, view.tabNodes.findIndex(tab => tab?.selected ?? false));
    }

    visible: view.group?.active ?? true
    tabs: view.tabNodes.map(tab => ({ text: tab?.label?.text ?? "", dot: tab?.dot?.active ?? false }))
    current: view.selectedIndex()
    onSelected: index => {
        view.tabNodes[index]?.tap();
        view.current = Qt.binding(() => view.selectedIndex());
    }
}
