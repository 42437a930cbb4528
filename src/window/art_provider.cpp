#include "window/art_provider.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>

#include "engine/runtime.h"

namespace window {
namespace {

void ReportMissing(const QString& key) {
    // Pictures may be drawn off the main thread; the runtime hears of it there.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [key] {
            if (engine::Runtime::Exists())
                engine::Runtime::Current().ReportFailure("missing picture " + key.toStdString());
        },
        Qt::QueuedConnection);
}

void MakeGrey(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Premultiplied channels stay premultiplied: a grey of them is still below alpha.
            const int grey = (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32;
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
}

// A figure in shadow: the picture's greys sunk into ink, so that a portrait that fills its frame still
// shows a face and its outline rather than a plain dark disc.
constexpr int kShadowInk[3] = {0x33, 0x26, 0x1d};
constexpr int kShadowLightPercent = 28;

void MakeSilhouette(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int alpha = qAlpha(p);
            // Premultiplied: the ink is scaled by the pixel's cover, as its grey already is.
            const int light = (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32 * kShadowLightPercent / 100;
            const auto channel = [alpha, light](int ink) { return std::min(alpha, ink * alpha / 255 + light); };
            line[x] = qRgba(channel(kShadowInk[0]), channel(kShadowInk[1]), channel(kShadowInk[2]), alpha);
        }
    }
}

void MakeRound(QImage& image) {
    QImage round(image.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(image.rect()));
    painter.setClipPath(circle);
    painter.drawImage(0, 0, image);
    painter.end();
    image = round;
}

}  // namespace

ArtProvider::ArtProvider(std::filesystem::path artDir)
    : QQuickImageProvider(QQuickImageProvider::Image), m_artDir(std::move(artDir)) {}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype query = id.indexOf('?');
    const QString key = query < 0 ? id : id.left(query);
    const QStringList modes = query < 0 ? QStringList() : id.mid(query + 1).split(',');
    const QSize wanted(requestedSize.width() > 0 ? requestedSize.width() : 64,
                       requestedSize.height() > 0 ? requestedSize.height() : 64);
    if (size) *size = wanted;

    QImage image(wanted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Keys come from data and tables: one that would leave the art folder is as missing as a lost file.
    const bool safe = !key.isEmpty() && !key.contains("..") && !key.startsWith('/') && !key.contains('\\');
    const QString file = QString::fromStdString((m_artDir / (key.toStdString() + ".svg")).string());
    QSvgRenderer renderer;
    if (!safe || !QFile::exists(file) || !renderer.load(file)) {
        ReportMissing(key);
        return image;
    }
    // Round and cropped pictures fill their box; others keep their whole shape inside it.
    const bool fill = modes.contains("round") || modes.contains("crop");
    QSizeF drawn = renderer.defaultSize().scaled(wanted, fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target((wanted.width() - drawn.width()) / 2, (wanted.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    painter.end();

    if (modes.contains("grey")) MakeGrey(image);
    if (modes.contains("silhouette")) MakeSilhouette(image);
    if (modes.contains("round")) MakeRound(image);
    return image;
}

}  // namespace window
