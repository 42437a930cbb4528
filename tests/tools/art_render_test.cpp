// Draws every installed picture with the window's SVG renderer. A picture that the renderer
// cannot read, warns about, or draws as nothing at all fails, with its path.
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString g_root;
std::vector<std::string> g_messages;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_messages.push_back(message.toStdString());
}

TEST(ArtRender, EveryPictureDrawsCleanly) {
    QDirIterator it(g_root, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        g_messages.clear();
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid());
        QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        for (const std::string& m : g_messages) ADD_FAILURE() << m;
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << "the picture draws nothing";
        ++count;
    }
    EXPECT_GT(count, 0) << "no pictures under " << g_root.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: art_render_test ART_DIR\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    qInstallMessageHandler(collect);
    return RUN_ALL_TESTS();
}
