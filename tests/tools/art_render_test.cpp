// Draws every installed picture with the window's SVG renderer. A picture that the renderer
// cannot read, warns about, or draws as nothing at all fails, with its path.
#ifdef LL_ART_RENDER_CHECK

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Qt's message handler is a plain function with no context of its own, so what it hears goes
// through this global.
std::vector<std::string> g_messages;

// Warnings and worse are kept; debug and info messages do not count against a picture.
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_messages.push_back(message.toStdString());
}

TEST(ArtRender, EveryPictureDrawsCleanly) {
    const char* content = std::getenv("LL_CONTENT_DIR");
    ASSERT_NE(content, nullptr) << "LL_CONTENT_DIR names the built data folder";
    QString root = QString::fromLocal8Bit(content) + "/art";
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QDirIterator it(root, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        // Cleared before the renderer loads the file, because loading can warn as well as drawing.
        g_messages.clear();
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid());
        QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter's scope ends before the pixels are read, so painting on the image has
            // finished.
            QPainter painter(&image);
            renderer.render(&painter);
        }
        for (const std::string& m : g_messages) ADD_FAILURE() << m;
        bool drawn = false;
        // The image began fully transparent, so one pixel with alpha above 0 proves that something
        // was drawn, and both loops stop there.
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << "the picture draws nothing";
        ++count;
    }
    qInstallMessageHandler(previous);
    // A missing or empty folder would skip the loop and pass without this check.
    EXPECT_GT(count, 0) << "no pictures under " << root.toStdString();
}

}  // namespace

#endif
