import QtQuick

// The ancestral hall, where the talents that shape every new life are bought.
Dialog {
    id: root
}
