/*
 * Turns a line of numbered notation into notes placed in beats. ParseNotation splits the text into
 * tokens and feeds them in order to one Reader, which builds the NotationLine. A note token passes
 * through ReadGroup for its pitches and then ReadSuffixes for its length and marks. The reader
 * tracks where the current bar began, so bars are checked and repeated as they are met. Finish has
 * to come last, since it checks an unclosed final bar and moves the result out.
 */
#include "soundgen/notation.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "soundgen/pitch.h"
#include "soundgen/text.h"

namespace soundgen {

namespace {

constexpr double kBeatTolerance = 1e-9;

std::string Describe(std::string_view token) { return "'" + std::string(token) + "'"; }

/// Reads the notes of a token up to its first suffix.
std::size_t ReadGroup(std::string_view token, Written& written, bool& rest) {
    // The returned index is where the suffixes begin. The token must not be empty, as its first
    // character is read unchecked. A rest and a hit both leave `semitones` empty, so `rest` is
    // what tells them apart.
    std::size_t at = 0;
    if (token[0] == '0') {
        rest = true;
        return 1;
    }
    if (token[0] == 'x' || token[0] == 'X') {
        written.accent = token[0] == 'X';
        return 1;
    }
    while (true) {
        int shift = 0;
        if (at < token.size() && (token[at] == '#' || token[at] == 'b')) shift = token[at++] == '#' ? 1 : -1;
        if (at >= token.size() || token[at] < '1' || token[at] > '7')
            throw std::invalid_argument("expected a degree 1 to 7 in " + Describe(token));
        // For #4' this gives 5 + 1 and then 12 for the octave mark, 18 in all. The range check
        // above keeps the digit within what DegreeSemitones accepts.
        int semitones = DegreeSemitones(token[at++] - '0') + shift;
        while (at < token.size() && (token[at] == '\'' || token[at] == ','))
            semitones += token[at++] == '\'' ? 12 : -12;
        written.semitones.push_back(semitones);
        // A slash demands another degree: for "1/" the loop comes round and throws at the missing
        // digit.
        if (at < token.size() && token[at] == '/') {
            ++at;
            continue;
        }
        return at;
    }
}

void ReadSuffixes(std::string_view token, std::size_t at, Written& written) {
    // The dot is applied after the loop and the flag catches a second one. Halvings may repeat,
    // and the order of marks does not matter: 1_. and 1._ both last 0.75 beats.
    bool dotted = false;
    for (; at < token.size(); ++at) {
        switch (token[at]) {
            case '_': written.beats *= 0.5; break;
            case '.':
                if (dotted) throw std::invalid_argument("two dots in " + Describe(token));
                dotted = true;
                break;
            case '~': written.slide = true; break;
            case '>': written.accent = true; break;
            case '*': written.tremolo = true; break;
            default:
                throw std::invalid_argument("unknown mark '" + std::string(1, token[at]) + "' in " + Describe(token));
        }
    }
    if (dotted) written.beats *= 1.5;
}

class Reader {
public:
    explicit Reader(int meter) : m_meter(meter) {}

    void Token(std::string_view token) {
        // Handled before `m_sawContent` is set, so a bar line at the start, or two in a row,
        // closes no bar.
        if (token == "|") return BarLine();
        m_sawContent = true;
        if (token == "-") return Hold();
        if (token == "%") return RepeatBar();
        Written written;
        written.beat = m_line.beats;
        bool rest = false;
        ReadSuffixes(token, ReadGroup(token, written, rest), written);
        m_line.beats += written.beats;
        m_lastWasRest = rest;
        if (!rest) m_line.notes.push_back(written);
        m_anything = true;
    }

    NotationLine Finish() {
        // Checks a last bar left open, but only if the line has used bar lines at all. After a
        // closing bar line nothing lies beyond `m_barStart`, and the check is skipped.
        if (m_sawBarLine && m_line.beats > m_barStart + kBeatTolerance) BarLine();
        return std::move(m_line);
    }

private:
    void Hold() {
        if (!m_anything) throw std::invalid_argument("'-' with nothing before it to hold");
        m_line.beats += 1.0;
        // After a rest only time passes. The test also protects `back()`: in "0 -" there is no
        // note to lengthen.
        if (!m_lastWasRest) m_line.notes.back().beats += 1.0;
    }

    void RepeatBar() {
        if (m_bars.empty()) throw std::invalid_argument("'%' with no bar before it to repeat");
        if (m_line.beats > m_barStart + kBeatTolerance) throw std::invalid_argument("'%' must stand alone in its bar");
        const auto [first, last] = m_bars.back();
        // Indexing, not iterators, because push_back may reallocate the vector being read. The
        // previous bar is exactly one meter long, so with meter 4 a note on beat 5 comes back on
        // beat 9.
        for (std::size_t i = first; i < last; ++i) {
            Written copy = m_line.notes[i];
            copy.beat += m_meter;
            m_line.notes.push_back(copy);
        }
        m_line.beats += m_meter;
        m_anything = true;
        m_lastWasRest = true;  // a hold after a repeated bar would be ambiguous; treat it as a rest
    }

    void BarLine() {
        m_sawBarLine = true;
        if (!m_sawContent) return;  // a leading bar line
        const double length = m_line.beats - m_barStart;
        if (std::abs(length - m_meter) > kBeatTolerance)
            throw std::invalid_argument("bar " + std::to_string(m_bars.size() + 1) + " has " + FormatNumber(length) +
                                        " beats, the meter wants " + std::to_string(m_meter));
        // Ranges are half open: two bars of four notes are stored as (0, 4) and (4, 8). A bar of
        // rests stores an empty range and can still be repeated, as silence.
        m_bars.emplace_back(m_barFirstNote, m_line.notes.size());
        m_barStart = m_line.beats;
        m_barFirstNote = m_line.notes.size();
        m_sawContent = false;
    }

    int m_meter;
    NotationLine m_line;
    std::vector<std::pair<std::size_t, std::size_t>> m_bars;  // note ranges of the finished bars
    double m_barStart = 0.0;
    std::size_t m_barFirstNote = 0;
    bool m_sawBarLine = false;
    bool m_sawContent = false;
    bool m_anything = false;
    bool m_lastWasRest = false;
};

}  // namespace

NotationLine ParseNotation(std::string_view text, int meter) {
    // Bar lines get spaces around them so that "1 2|3 4" splits into separate tokens. The tokens
    // are views into this string, which therefore has to outlive the loop.
    std::string spaced;
    for (const char c : text) {
        if (c == '|')
            spaced += " | ";
        else
            spaced += c;
    }
    Reader reader(meter);
    std::size_t at = 0;
    while (at < spaced.size()) {
        const std::size_t start = spaced.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        // At the last token the search returns npos, the largest value, and the minimum turns it
        // into the end of the text.
        const std::size_t end = std::min(spaced.size(), spaced.find_first_of(" \t", start));
        reader.Token(std::string_view(spaced).substr(start, end - start));
        at = end;
    }
    return reader.Finish();
}

void Append(NotationLine& line, const NotationLine& more) {
    // Each note is shifted by the old length, so `line.beats` may grow only after the loop. A note
    // on beat 1 appended to an 8-beat line lands on beat 9.
    for (Written written : more.notes) {
        written.beat += line.beats;
        line.notes.push_back(written);
    }
    line.beats += more.beats;
}

}  // namespace soundgen
