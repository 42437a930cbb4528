import QtQuick

// The life screen's door to the cash gift, with the gifts left in this life.
Button {
    id: button

    tone: "paper"
    text: (button.ui?.text ?? "") + " " + (button.ui?.txContent_Count?.text ?? "")
}
