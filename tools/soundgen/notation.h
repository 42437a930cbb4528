// Numbered notation for melodies: one line of tokens per voice, bars checked against the meter.
//
//   1 2 3 4 5 6 7   scale degrees above the key (1 2 3 5 6 are gong shang jue zhi yu)
//   #4  b7          a degree raised or lowered by a semitone
//   5'  1,  6,,     an octave up or down for each mark
//   1/5  1,/3/5     notes struck together (a little strummed)
//   0               a rest;  x  a hit at the voice's own pitch;  X  an accented hit
//   one beat by default; suffixes:  _  halves (1_ is an eighth, 1__ a sixteenth)
//                                   .  adds half again     ~  slides in from a tone below
//                                   >  accent              *  tremolo (rapid re-strikes)
//   -               holds the previous note or rest one beat longer
//   |               bar line: every bar of a line that has one must be full
//   %               repeats the previous bar
#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

struct Written {
    double beat = 0.0;           // from the start of the line
    double beats = 1.0;          // how long it is written
    std::vector<int> semitones;  // above degree 1 of the key; empty for a hit at the voice's pitch
    bool accent = false;
    bool slide = false;
    bool tremolo = false;
};

struct NotationLine {
    std::vector<Written> notes;
    double beats = 0.0;
};

/// Parses one line; throws std::invalid_argument naming the token or bar at fault.
NotationLine ParseNotation(std::string_view text, int meter);

/// Appends `more` after `line`, which keeps its own bars.
void Append(NotationLine& line, const NotationLine& more);

}  // namespace soundgen
