// Lines set as a Chinese book sets them: at every width a text is laid, and in a kit label at each shape
// of the window, no line breaks a rule, and nothing of the text is lost.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/text.h"
#include "support/window_fixture.h"
#include "window/book_lines.h"
#include "window/items.h"
#include "window/kit/kit_page.h"
#include "window/layout_check.h"

namespace {

struct Case {
    const char* what;
    const char* text;
    bool rich;  // the engine's rich text, set as styled text
    // Laid by the face's own line breaking alone, the text breaks a rule at this width in em.
    double faultAt;
};

// A story's paragraph, paragraphs in one label, marks that must not start or end a line, a sum, styled
// text with bold and a break, and the house question.
const Case kCases[] = {
    {"a character alone", "膝下无儿无女，好在身边有人相伴，粗茶淡饭也过得热乎。", false, 8},
    {"paragraphs",
     "一个临川渡口的商人，从十八岁接下铺面算起，一年一年过他的日子。\n\n账是自己记的，日子也是。\n"
     "窄窄的两层小楼，楼下一间小铺面。",
     false, 8},
    {"marks", "他说：“你好，世界”，「这是」（测试）《书名》……好——吗？！", false, 7},
    {"a sum", "这一年的买卖做得好，领彩2.2万两！", false, 8},
    {"styled", "这一世你<b>活到了六十五岁</b>，家资<color=#b03a2e>206万两</color>。\n儿孙满堂，可以歇歇了。", true, 8},
    {"the house question", "竹篱茅舍要价10万两，买下来吗？", false, 6},
    {"a spaced separator", "配偶1位 · 子女2个 · 声望+30", false, 8.5},
    {"a poem's title", "赋得古原草送别 · 白居易", false, 7},
    {"a name's dot", "他叫约翰·史密斯，是个洋商。", false, 5.5},
};

QFont BodyFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(21);
    return font;
}

/// The text as the label's view is given it.
QString Shown(const Case& c) {
    return QString::fromStdString(c.rich ? engine::RichToStyled(c.text) : std::string(c.text));
}

std::string Lines(const QStringList& lines) { return lines.join(QStringLiteral(" | ")).toStdString(); }

TEST(BookLines, NoLineBreaksARuleAtAnyWidth) {
    test::EnsureApplication();
    const QFont font = BodyFont();
    const double em = font.pixelSize();
    for (const Case& c : kCases) {
        const QString text = Shown(c);
        const QString laid = window::LaidText(text, c.rich);
        const QStringList natural = window::LaidLines(text, c.rich, font, c.faultAt * em, {});
        EXPECT_FALSE(window::BookFaults(natural, font, c.faultAt * em).isEmpty()) << c.what << ": " << Lines(natural);
        for (double ems = 5; ems <= 24; ems += 0.25) {
            const double width = ems * em;
            const auto widths = window::BookLineWidths(text, c.rich, font, width);
            const QStringList lines = window::LaidLines(text, c.rich, font, width, widths);
            const std::string where = std::string(c.what) + " at " + std::to_string(ems) + " em: " + Lines(lines);
            EXPECT_EQ(lines.join(QString()), laid) << where;
            EXPECT_EQ(window::BookFaults(lines, font, width).join(QStringLiteral("; ")).toStdString(), "") << where;
        }
    }
}

TEST(BookLines, TheHouseQuestionKeepsItsWordsWhole) {
    test::EnsureApplication();
    const QFont font = BodyFont();
    const QString question = QString::fromUtf8(kCases[5].text);
    for (double ems = 5.5; ems <= 16; ems += 0.5) {
        const double width = ems * font.pixelSize();
        const QStringList lines =
            window::LaidLines(question, false, font, width, window::BookLineWidths(question, false, font, width));
        const QString joined = lines.join(QStringLiteral("|"));
        EXPECT_TRUE(joined.contains(QString::fromUtf8("买下来吗？"))) << Lines(lines);
        EXPECT_TRUE(joined.contains(QString::fromUtf8("10万两"))) << Lines(lines);
    }
}

// A last line that can keep no more than one character, as the short guide texts at a narrow width: the
// line before it ends a character sooner.
TEST(BookLines, ALastLineThatCannotBeMendedTakesACharacterFromTheLineBefore) {
    test::EnsureApplication();
    const QFont font = BodyFont();
    const char* texts[] = {"拖动滑条定下数目，再点「买入」。", "祖宅里翻出的「功德簿」，从此归你。",
                           "再把帆扯满：点「航速」升一级，船跑得快，来回也勤。"};
    for (const char* text : texts) {
        const QString shown = QString::fromUtf8(text);
        for (double ems = 5; ems <= 12; ems += 0.25) {
            const double width = ems * font.pixelSize();
            const QStringList lines =
                window::LaidLines(shown, false, font, width, window::BookLineWidths(shown, false, font, width));
            int last = 0;
            for (const QChar c : lines.last())
                if (!c.isPunct() && !c.isSpace()) ++last;
            EXPECT_GT(last, 1) << "at " << ems << " em: " << Lines(lines);
            EXPECT_EQ(lines.join(QString()), shown);
        }
    }
}

// A figure stays on one line with the measure word or unit it counts in, whether it is written in digits
// or in words, at every width it fits in: a sum in full, an age, a count of things and of times, a price.
TEST(BookLines, AFigureKeepsItsMeasureWord) {
    test::EnsureApplication();
    const QFont font = BodyFont();
    const std::pair<const char*, const char*> figures[] = {
        {"买100石稻米，共1万8300两，可想好了？", "1万8300两"},
        {"一个临川渡口的商人，从十八岁接下铺面算起，一年一年地过日子。", "十八岁"},
        {"这一年你的家产过了一百万两，街坊见了都改口。", "一百万两"},
        {"祖宅里翻出一匣元宝，共20枚，从此归你。", "20枚"},
        {"今年的船在海上跑了3回，每回都带回些新鲜货。", "3回"},
        {"每年必有一桩奇遇，头一桩两千文，之后每次翻倍。", "两千文"},
        {"晚年住在赁居小屋，连同自己，一家算来2口人。", "2口"},
    };
    for (const auto& [text, figure] : figures) {
        const QString shown = QString::fromUtf8(text);
        for (double ems = 6; ems <= 24; ems += 0.25) {
            const double width = ems * font.pixelSize();
            const QStringList lines =
                window::LaidLines(shown, false, font, width, window::BookLineWidths(shown, false, font, width));
            const std::string where = std::string(figure) + " at " + std::to_string(ems) + " em: " + Lines(lines);
            EXPECT_TRUE(lines.join(QStringLiteral("|")).contains(QString::fromUtf8(figure))) << where;
            EXPECT_EQ(lines.join(QString()), shown) << where;
            EXPECT_EQ(window::BookFaults(lines, font, width).join(QStringLiteral("; ")).toStdString(), "") << where;
        }
    }
}

struct Shape {
    int width;
    int height;
};

class BookLinesWindowTest : public test::WindowTest, public ::testing::WithParamInterface<Shape> {
protected:
    BookLinesWindowTest() { window::RegisterKitPage(); }
};

// The kit page's labels, plain and rich, laid by the window in the widths of the table: what it lays is
// what the rules lay, and no line breaks one.
TEST_P(BookLinesWindowTest, LabelsAreSetAsABookWouldAtEachShape) {
    Open(window::KitPage::kName, {GetParam().width, GetParam().height});
    auto& page = *static_cast<window::KitPage*>(runtime->Scenes().Current());
    const double em = BodyFont().pixelSize();
    for (const Case& c : kCases) {
        engine::Label& label = c.rich ? page.txRich : page.txLong;
        label.SetText(c.text);
        driver->Settle();
        QQuickItem* shown = nullptr;
        window::WalkItems(window->View().rootObject(), [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->property("text").toString() == Shown(c)) shown = item;
        });
        ASSERT_TRUE(shown) << c.what;
        for (const double ems : {c.faultAt, 9.0, 12.5, 17.0}) {
            shown->setWidth(ems * em);
            driver->Settle();
            std::string faults;
            for (const auto& fault : window::LayoutFaults(window->View().rootObject())) faults += fault + "\n";
            EXPECT_EQ(faults, "") << c.what << " at " << ems << " em";
        }
    }
}

/// The middle of each line's ink in the picture, from the top of `rect` down: a row with ink below a
/// row without starts a line.
std::vector<double> InkMiddles(const QImage& picture, const QRect& rect) {
    const QRgb paper = picture.pixel(rect.right(), rect.bottom());
    const auto inked = [&](int x, int y) {
        const QRgb c = picture.pixel(x, y);
        return std::abs(qGray(c) - qGray(paper)) > 60;
    };
    std::vector<double> middles;
    int left = -1;
    int right = -1;
    for (int y = rect.top(); y <= rect.bottom() + 1; ++y) {
        int rowLeft = -1;
        int rowRight = -1;
        for (int x = rect.left(); y <= rect.bottom() && x <= rect.right(); ++x)
            if (inked(x, y)) {
                if (rowLeft < 0) rowLeft = x;
                rowRight = x;
            }
        if (rowLeft >= 0) {
            left = left < 0 ? rowLeft : std::min(left, rowLeft);
            right = std::max(right, rowRight);
        } else if (left >= 0) {
            middles.push_back((left + right) / 2.0);
            left = right = -1;
        }
    }
    return middles;
}

// A line made narrower stays where the label's alignment puts a line: a centred label draws it centred.
TEST_F(BookLinesWindowTest, ANarrowedLineKeepsTheLabelsAlignment) {
    Open(window::KitPage::kName);
    auto& page = *static_cast<window::KitPage*>(runtime->Scenes().Current());
    const Case& question = kCases[5];
    page.txLong.SetText(question.text);
    driver->Settle();
    QQuickItem* shown = nullptr;
    window::WalkItems(window->View().rootObject(), [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && item->property("text").toString() == Shown(question)) shown = item;
    });
    ASSERT_TRUE(shown);
    const double em = BodyFont().pixelSize();
    shown->setProperty("horizontalAlignment", int(Qt::AlignHCenter));
    // Scrolled into the window, to be seen in its picture.
    for (QQuickItem* up = shown->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable")) {
            auto* content = up->property("contentItem").value<QQuickItem*>();
            up->setProperty("contentY", shown->mapToItem(content, QPointF()).y() - em);
            break;
        }
    int narrowed = 0;
    for (const double ems : {7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0}) {
        shown->setWidth(ems * em);
        driver->Settle();
        if (shown->property("bookWidths").toList().isEmpty()) continue;
        ++narrowed;
        const QRect rect = window::WindowRect(shown).toRect();
        ASSERT_TRUE(QRect(QPoint(), window->View().size()).contains(rect)) << "at " << ems << " em";
        const double middle = rect.left() + rect.width() / 2.0;
        for (const double ink : InkMiddles(window->View().grabWindow(), rect))
            EXPECT_NEAR(ink, middle, em / 2) << "at " << ems << " em";
    }
    EXPECT_GT(narrowed, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BookLinesWindowTest,
                         ::testing::Values(Shape{600, 800}, Shape{540, 960}, Shape{450, 1050}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
