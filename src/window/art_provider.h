// Pictures of the art folder for QML, drawn at the size shown so that they stay sharp at any scale,
// in the modes the kit needs without shaders: grey, silhouette and round.
#pragma once

#include <QQuickImageProvider>
#include <filesystem>

namespace window {

/// Serves "image://art/<key>[?modes]", modes being grey, silhouette, round and crop (fill
/// the box, cutting off what is outside) joined by commas, from `<artDir>/<key>.svg`. A missing picture is
/// reported to the runtime as a failure and drawn as nothing.
class ArtProvider final : public QQuickImageProvider {
public:
    explicit ArtProvider(std::filesystem::path artDir);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::filesystem::path m_artDir;
};

}  // namespace window
