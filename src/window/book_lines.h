// Lines set as a Chinese book sets them. The text layer breaks a wrapped text where the type face's
// line breaking allows; on top of that a line never starts with a closing mark nor ends with an opening
// one, an ellipsis or a dash is never split, a figure keeps its digits and the measure word or unit after
// it, in digits or in words (10万两, 1万8300两, 18岁, 十八岁, 一百万两), the last line of a paragraph never
// holds one character alone, and a short closing phrase of a paragraph (up to four characters after its
// last comma, as in 买下来吗？) stays whole. A line that would break one of these is made narrower, so that
// it ends earlier where none is broken; a rule that no earlier end keeps (a sum wider than the line) gives
// way.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace window {

/// The text as a text item lays it: styled text without its tags and with its entities read, and a
/// new line or a <br> as a line separator, which ends a paragraph.
QString LaidText(const QString& text, bool styled);

/// The width to give each line, in order, for the text laid in `width` with `font`: a line that keeps
/// the full width gets 0. Empty when no line needs to be narrower.
QList<qreal> BookLineWidths(const QString& text, bool styled, const QFont& font, qreal width);

/// The lines of the text laid in `width` with the given widths (0 keeps the full width), as a text item
/// lays them; with `natural`, also how wide each line's text is.
QStringList LaidLines(const QString& text, bool styled, const QFont& font, qreal width, const QList<qreal>& widths,
                      QList<qreal>* natural = nullptr);

/// Where the lines, laid in `width` with `font`, break a rule above that an earlier end of the line would
/// have kept, one line per fault; empty when they are set as a book would.
QStringList BookFaults(const QStringList& lines, const QFont& font, qreal width);

}  // namespace window
