// The art provider's drawing modes on a real portrait: a partner still to be met is drawn in shadow,
// dark throughout yet with its face and outline still there to read.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "support/window_driver.h"
#include "window/app_support.h"
#include "window/art_provider.h"

namespace {

constexpr const char* kHead = "people/fere_1001_f_head";
const QSize kSize{96, 96};

int Luma(QRgb p) { return (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32; }

TEST(ArtModes, AShadowedPortraitIsDarkButKeepsItsFeatures) {
    test::EnsureApplication();
    window::ArtProvider art(window::ContentDir() / "art");
    const QImage plain = art.requestImage(kHead, nullptr, kSize);
    const QImage shadow = art.requestImage(QString(kHead) + "?silhouette", nullptr, kSize);
    ASSERT_EQ(plain.size(), kSize);
    ASSERT_EQ(shadow.size(), kSize);

    std::set<int> shades;
    int brightest = 0;
    long plainSum = 0, shadowSum = 0;
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) {
            const QRgb before = plain.pixel(x, y);
            const QRgb after = shadow.pixel(x, y);
            ASSERT_EQ(qAlpha(after), qAlpha(before)) << x << "," << y;
            if (qAlpha(after) < 255) continue;
            plainSum += Luma(before);
            shadowSum += Luma(after);
            brightest = std::max(brightest, Luma(after));
            shades.insert(Luma(after));
        }
    }
    // Dark throughout, as a figure in shadow, and not one flat colour: the lines of the face show.
    EXPECT_LT(brightest, 128);
    EXPECT_LT(3 * shadowSum, 2 * plainSum);
    EXPECT_GT(shades.size(), 20u);
}

}  // namespace
