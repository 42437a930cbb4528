import QtQuick

// A line of text coloured by a gradient, bottom to top or left to right; `offset` shifts the gradient
// towards its end colour. Drawn on a canvas, as the software renderer has no shaders.
Canvas {
    id: gradient

    property string text: ""
    property color from: Theme.gold
    property color to: Theme.vermilion
    property bool horizontal: false
    property real offset: 0
    property int pixelSize: Theme.title

    implicitWidth: metrics.width + 4
    implicitHeight: gradient.pixelSize * 1.4

    onTextChanged: gradient.requestPaint()
    onFromChanged: gradient.requestPaint()
    onToChanged: gradient.requestPaint()
    onOffsetChanged: gradient.requestPaint()

    TextMetrics {
        id: metrics
        text: gradient.text
        font.pixelSize: gradient.pixelSize
    }

    onPaint: {
        const context = gradient.getContext("2d");
        context.reset();
        const fill = gradient.horizontal ? context.createLinearGradient(0, 0, gradient.width, 0)
                                         : context.createLinearGradient(0, gradient.height, 0, 0);
        const start = Math.max(0, Math.min(1, -gradient.offset));
        fill.addColorStop(start, gradient.from);
        fill.addColorStop(Math.max(start, Math.min(1, 1 - gradient.offset)), gradient.to);
        context.fillStyle = fill;
        context.font = `${gradient.pixelSize}px "LXGW WenKai"`;
        context.textBaseline = "middle";
        context.fillText(gradient.text, 2, gradient.height / 2);
    }
}
