/*
 * Registers both faces with Qt before setting the application font, so a failed load leaves the
 * font unchanged.
 */
#include "window/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "engine/log.h"

namespace window {

bool LoadFonts() {
    QString family;
    for (const char* file : {LL_FACE_REGULAR, LL_FACE_BOLD}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
        if (id < 0) {
            engine::Log().error("the type face {} is missing", file);
            return false;
        }
        // The first face that reports a family names the font; a later one is only registered.
        if (family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    QFont font(family);
    // Pixels rather than points keep the size independent of the screen's DPI.
    font.setPixelSize(21);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return true;
}

}  // namespace window
