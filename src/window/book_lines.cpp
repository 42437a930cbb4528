#include "window/book_lines.h"

#include <QFontMetricsF>
#include <QMap>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace window {
namespace {

constexpr QChar kParagraphEnd(0x2028);
/// A short closing phrase is kept whole up to this many characters.
constexpr int kKeptPhrase = 4;
/// A line is narrowed at most this many times before it is left as it falls.
constexpr int kMostNarrowings = 4;
/// What a line is given beyond the last character it keeps, so that rounding does not drop that one.
constexpr qreal kWidthSlack = 0.25;

const QString kClosing = QStringLiteral("，。、；：！？）」』】》〉”’〕］｝〗〙．,.;:!?)]}%");
const QString kOpening = QStringLiteral("（「『【《〈“‘〔［｛〖〘([{");
/// Marks that are never split in two: an ellipsis, a dash, a name's middle dot.
const QString kUnsplit = QStringLiteral("…—⋯");
const QString kMiddleDots = QStringLiteral("·・");
/// Marks that end a phrase: what follows the last of them in a paragraph is its closing phrase.
const QString kPhraseEnds = QStringLiteral("，、；：。！？,;:!?");
/// The measure words and units that the game's texts count with, which stay with the figure before them
/// (18岁, 三成, 20枚): money, weights and goods, time and ages, times and turns, people and things.
const QString kUnits = QStringLiteral(
    "两文贯"
    "石斤担包盒箱匣瓶壶坛篓炉窑船匹块份件刀"
    "岁年月日天夜季世代辈"
    "次回遍趟番场桩局"
    "位人名口个间座处层级成倍点条张把枚颗本首页句笔批对");
/// The characters a figure is written with in words (十八, 一百万, 两千): one that a measure word follows
/// counts something. 两 is also the unit of money, as in 一百万两.
const QString kNumerals = QStringLiteral("〇零一二三四五六七八九十百千万亿两半几");
/// The places that may stand before 两 the unit in a figure written in words.
const QString kPlaces = QStringLiteral("十百千万亿");

struct Laid {
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

/// An entity of styled text at `at` (just past the '&'): the character and the length read, or none.
std::pair<QChar, int> Entity(const QString& text, int at) {
    const int end = text.indexOf(QLatin1Char(';'), at);
    if (end < 0 || end - at > 8) return {QChar(), 0};
    const QString name = text.mid(at, end - at);
    static const QList<std::pair<QString, QChar>> kNamed{
        {QStringLiteral("lt"), QLatin1Char('<')},    {QStringLiteral("gt"), QLatin1Char('>')},
        {QStringLiteral("amp"), QLatin1Char('&')},   {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QChar(0x00A0)}};
    for (const auto& [entity, character] : kNamed)
        if (name == entity) return {character, end - at + 1};
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0xFFFF) return {QChar(static_cast<char16_t>(code)), end - at + 1};
    }
    return {QChar(), 0};
}

Laid LayText(const QString& text, bool styled, const QFont& font) {
    Laid laid;
    if (!styled) {
        laid.text = text;
        laid.text.replace(QLatin1Char('\n'), kParagraphEnd);
        return laid;
    }
    int boldDepth = 0;
    int boldFrom = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i);
            if (close > i) {
                const QString tag = text.mid(i + 1, close - i - 1).trimmed().toLower();
                if (tag == QLatin1String("br") || tag == QLatin1String("br/") || tag == QLatin1String("br /")) {
                    laid.text += kParagraphEnd;
                } else if (tag == QLatin1String("b") && boldDepth++ == 0) {
                    boldFrom = static_cast<int>(laid.text.size());
                } else if (tag == QLatin1String("/b") && boldDepth > 0 && --boldDepth == 0) {
                    QTextLayout::FormatRange range;
                    range.start = boldFrom;
                    range.length = static_cast<int>(laid.text.size()) - boldFrom;
                    QFont bold = font;
                    bold.setBold(true);
                    range.format.setFont(bold);
                    laid.formats << range;
                }
                i = close;
                continue;
            }
        }
        if (c == QLatin1Char('&')) {
            if (const auto [character, length] = Entity(text, i + 1); length > 0) {
                laid.text += character;
                i += length;
                continue;
            }
        }
        laid.text += c == QLatin1Char('\n') ? kParagraphEnd : c;
    }
    return laid;
}

bool IsMark(QChar c) { return c.isPunct() || c.isSpace() || c.isSymbol() || c == kParagraphEnd; }

/// The rules over one laid text: where a line may end. A run kept whole (a sum, a closing phrase) is
/// kept only where it fits on a line.
class Breaks {
public:
    Breaks(QString text, const QFont& font, qreal width) : m_text(std::move(text)) {
        for (int at = 0; at <= m_text.size();) {
            const int paragraphEnd = ParagraphEnd(at);
            KeepClosingPhrase(at, paragraphEnd);
            at = paragraphEnd + 1;
        }
        KeepSums();
        KeepFiguresInWords();
        const QFontMetricsF metrics(font);
        // With the closing marks after it, which no line starts with.
        std::erase_if(m_kept, [&](const auto& run) {
            int end = run.second;
            while (end < m_text.size() && kClosing.contains(m_text[end])) ++end;
            return metrics.horizontalAdvance(m_text.mid(run.first, end - run.first)) > width;
        });
    }

    /// Whether a line may end before `at`, which lies inside a paragraph.
    bool Good(int at) const { return Why(at).isEmpty(); }

    /// Which rule a line ending before `at` would break; empty when none.
    QString Why(int at) const {
        const QChar before = m_text[at - 1];
        const QChar after = m_text[at];
        if (after.isLowSurrogate()) return QStringLiteral("splits a character");
        if (kClosing.contains(after)) return QStringLiteral("starts a line with ") + after;
        if (kOpening.contains(before)) return QStringLiteral("ends a line with ") + before;
        if (kUnsplit.contains(after) && (after == before || after == QChar(0x2026)))
            return QStringLiteral("splits ") + before + after;
        // A dot between two words is a name's (约翰·史密斯) and keeps both; one with a space before it
        // separates items (配偶1位 · 子女2个) and, as a closing mark, starts no line.
        if (kMiddleDots.contains(after) && before.isSpace()) return QStringLiteral("starts a line with ") + after;
        if (NamesDot(at - 1) || NamesDot(at)) return QStringLiteral("splits a name");
        for (const auto& [from, to] : m_kept)
            if (at > from && at < to) return QStringLiteral("splits ") + m_text.mid(from, to - from);
        if (Characters(at, ParagraphEnd(at)) == 1)
            return QStringLiteral("leaves ") + m_text.mid(at, ParagraphEnd(at) - at) + QStringLiteral(" alone");
        return {};
    }

    /// Where a line from `start` that the layout ended before `end` should end instead, or -1 when it
    /// may end there, or nowhere better.
    int BetterEnd(int start, int end) const {
        if (end >= m_text.size() || end <= start || m_text[end - 1] == kParagraphEnd || Good(end)) return -1;
        return EarlierEnd(start, end);
    }

    /// The last place before `end` where a line from `start` may end, or -1.
    int EarlierEnd(int start, int end) const {
        // A line keeps two characters at least: one alone in the middle of a paragraph is no better.
        // A line that ends before a space keeps it hanging at its end, and so ends after it.
        for (int at = end - 1; at > start && Characters(start, at) >= 2; --at)
            if (!m_text[at].isSpace() && Good(at)) return at;
        return -1;
    }

    /// Whether a line ending before `at` leaves one character alone on its paragraph's last line.
    bool LeavesOneAlone(int at) const {
        return at < m_text.size() && m_text[at] != kParagraphEnd && Characters(at, ParagraphEnd(at)) == 1;
    }

    int ParagraphEnd(int at) const {
        const int end = static_cast<int>(m_text.indexOf(kParagraphEnd, at));
        return end < 0 ? static_cast<int>(m_text.size()) : end;
    }

private:
    /// Whether the character at `at` is a middle dot standing between two characters that are not spaces.
    bool NamesDot(int at) const {
        if (at <= 0 || at + 1 >= m_text.size() || !kMiddleDots.contains(m_text[at])) return false;
        const auto word = [](QChar c) { return !c.isSpace() && c != kParagraphEnd; };
        return word(m_text[at - 1]) && word(m_text[at + 1]);
    }

    /// The characters a reader counts between the two places: marks and spaces are not counted.
    int Characters(int from, int to) const {
        int count = 0;
        for (int i = from; i < to; ++i)
            if (!m_text[i].isLowSurrogate() && !IsMark(m_text[i])) ++count;
        return count;
    }

    void KeepClosingPhrase(int from, int to) {
        int end = to;
        while (end > from && IsMark(m_text[end - 1])) --end;
        for (int i = end - 1; i > from; --i) {
            if (!kPhraseEnds.contains(m_text[i])) continue;
            if (Characters(i + 1, end) <= kKeptPhrase) m_kept.emplace_back(i + 1, to);
            return;
        }
    }

    /// A figure with its decimals, its 万 or 亿 and the unit after it; a sum written in full (1万8300两)
    /// is one figure.
    void KeepSums() {
        const auto digit = [this](int i) { return i < m_text.size() && m_text[i] >= u'0' && m_text[i] <= u'9'; };
        const auto place = [this](int i) { return i < m_text.size() && (m_text[i] == u'万' || m_text[i] == u'亿'); };
        for (int i = 0; i < m_text.size(); ++i) {
            if (!digit(i) || (i > 0 && digit(i - 1))) continue;
            int end = i;
            do {
                while (end < m_text.size() && (digit(end) || QStringLiteral(".,%").contains(m_text[end]))) ++end;
                // A figure does not end with the mark that follows it, as in "共3.".
                while (end > i + 1 && !digit(end - 1) && m_text[end - 1] != u'%') --end;
                while (place(end)) ++end;
            } while (place(end - 1) && digit(end));
            if (end < m_text.size() && kUnits.contains(m_text[end])) ++end;
            if (end - i > 1) m_kept.emplace_back(i, end);
            i = end - 1;
        }
    }

    /// A figure in words with the measure word after it (十八岁, 五十份), or a sum in words that ends in
    /// its unit (一百万两).
    void KeepFiguresInWords() {
        const auto numeral = [this](int i) { return i >= 0 && i < m_text.size() && kNumerals.contains(m_text[i]); };
        for (int i = 0; i < m_text.size(); ++i) {
            if (!numeral(i) || numeral(i - 1)) continue;
            int end = i;
            while (numeral(end)) ++end;
            if (end < m_text.size() && kUnits.contains(m_text[end]))
                m_kept.emplace_back(i, end + 1);
            else if (end - i > 1 && m_text[end - 1] == u'两' && kPlaces.contains(m_text[end - 2]))
                m_kept.emplace_back(i, end);
            i = end - 1;
        }
    }

    QString m_text;
    std::vector<std::pair<int, int>> m_kept;  // runs that no line may end inside
};

QTextLayout& Prepare(QTextLayout& layout, const Laid& laid) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(laid.formats);
    return layout;
}

}  // namespace

QString LaidText(const QString& text, bool styled) { return LayText(text, styled, QFont()).text; }

namespace {

/// Lays the text with the book's widths; a line given a width in `set` takes it as it is. Returns the
/// widths, and in `stepBack` the line that must end sooner for the one after it to keep its rule, or -1.
QList<qreal> LayBook(const Laid& laid, const Breaks& breaks, const QFont& font, qreal width,
                     const QMap<int, qreal>& set, int& stepBack) {
    QList<qreal> widths;
    stepBack = -1;
    QTextLayout layout(laid.text, font);
    Prepare(layout, laid).beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int number = static_cast<int>(widths.size());
        qreal given = set.value(number, 0);
        line.setLineWidth(given > 0 ? given : width);
        const int start = line.textStart();
        for (int tries = 0; given == 0 && tries < kMostNarrowings; ++tries) {
            const int end = start + line.textLength();
            const int better = breaks.BetterEnd(start, end);
            if (better < 0) break;
            given = line.cursorToX(better) - line.x() + kWidthSlack;
            line.setLineWidth(given);
            if (start + line.textLength() >= end) break;
        }
        widths << given;
        // One character left alone that this line cannot keep: the line before it ends a character
        // sooner, so that this one starts earlier.
        const int end = start + line.textLength();
        if (stepBack < 0 && number > 0 && !set.contains(number - 1) && breaks.LeavesOneAlone(end) &&
            breaks.BetterEnd(start, end) < 0) {
            const QTextLine before = layout.lineAt(number - 1);
            const int sooner = breaks.EarlierEnd(before.textStart(), before.textStart() + before.textLength());
            if (sooner >= 0) {
                stepBack = number - 1;
                widths[stepBack] = before.cursorToX(sooner) - before.x() + kWidthSlack;
            }
        }
    }
    layout.endLayout();
    return widths;
}

}  // namespace

QList<qreal> BookLineWidths(const QString& text, bool styled, const QFont& font, qreal width) {
    if (width <= 0 || text.isEmpty()) return {};
    const Laid laid = LayText(text, styled, font);
    const Breaks breaks(laid.text, font, width);
    QMap<int, qreal> set;
    QList<qreal> widths;
    for (int steps = 0; steps <= kMostNarrowings; ++steps) {
        int stepBack = -1;
        widths = LayBook(laid, breaks, font, width, set, stepBack);
        if (stepBack < 0) break;
        // Laid again from the start with that line's width set: the lines after it move.
        for (int n = 0; n <= stepBack; ++n)
            if (widths[n] > 0) set[n] = widths[n];
    }
    if (std::all_of(widths.begin(), widths.end(), [](qreal given) { return given == 0; })) widths.clear();
    return widths;
}

QStringList LaidLines(const QString& text, bool styled, const QFont& font, qreal width, const QList<qreal>& widths,
                      QList<qreal>* natural) {
    const Laid laid = LayText(text, styled, font);
    QTextLayout layout(laid.text, font);
    Prepare(layout, laid).beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal given = widths.value(lines.size(), 0);
        line.setLineWidth(given > 0 ? given : width);
        lines << laid.text.mid(line.textStart(), line.textLength());
        if (natural) *natural << line.naturalTextWidth();
    }
    layout.endLayout();
    return lines;
}

QStringList BookFaults(const QStringList& lines, const QFont& font, qreal width) {
    const QString text = lines.join(QString());
    const Breaks breaks(text, font, width);
    QStringList faults;
    int start = 0;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const int end = start + static_cast<int>(lines[i].size());
        // A rule that no earlier end of the line would keep cannot be kept at this width.
        if (breaks.BetterEnd(start, end) >= 0)
            faults << QStringLiteral("the break after \"%1\" %2").arg(lines[i].right(6), breaks.Why(end));
        start = end;
    }
    return faults;
}

}  // namespace window
