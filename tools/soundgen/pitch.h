// Pitches: note names, numbered scale degrees and the five pentatonic modes.
#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

/// Equal temperament, A4 = 440 Hz, MIDI numbering (C4 = 60).
double MidiToHz(double midi);

/// "C4", "F#5", "Bb3" → MIDI number; nullopt when the text is no note name.
std::optional<double> ParseNoteName(std::string_view text);

/// Semitones of a numbered degree 1..7 above degree 1 (1 2 3 5 6 are the pentatonic five).
int DegreeSemitones(int degree);

/// The five modes, named after the note of the pentatonic set that is their tonic.
enum class Mode { Gong, Shang, Jue, Zhi, Yu };

std::optional<Mode> ParseMode(std::string_view name);

/// Semitones above the mode's tonic of scale step `step` (0 is the tonic, 5 the tonic an octave up,
/// negative steps go below it).
int PentatonicSemitones(Mode mode, int step);

}  // namespace soundgen
