#include "window/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "engine/log.h"

namespace window {

bool LoadFonts() {
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/lxgw-wenkai/");
    QString family;
    for (const char* file : {"LXGWWenKai-Regular.ttf", "LXGWWenKai-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(folder + QString::fromLatin1(file));
        if (id < 0) {
            engine::Log().error("the type face {} is missing", file);
            return false;
        }
        if (family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    QFont font(family);
    font.setPixelSize(21);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return true;
}

}  // namespace window
