/*
 * Converts note names, numbered degrees and pentatonic steps into semitones or MIDI numbers, and
 * MIDI numbers into Hz.
 */
#include "soundgen/pitch.h"

#include <array>
#include <cmath>

namespace soundgen {

namespace {

constexpr std::array<int, 5> kPentatonic = {0, 2, 4, 7, 9};  // gong shang jue zhi yu
constexpr std::array<int, 7> kDegrees = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<std::string_view, 5> kModeNames = {"gong", "shang", "jue", "zhi", "yu"};

// Rounds towards minus infinity, where plain division rounds towards zero: -1 over 5 gives -1, so
// steps below the tonic fall into the octave beneath.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int PentatonicFromGong(int index) {
    // Index -1 gives octave -1 and slot 4, hence 9 - 12 = -3. The slot stays within 0 to 4 for
    // negative indices too.
    const int octave = FloorDiv(index, 5);
    return kPentatonic[static_cast<std::size_t>(index - octave * 5)] + 12 * octave;
}

}  // namespace

double MidiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

std::optional<double> ParseNoteName(std::string_view text) {
    static constexpr std::array<int, 7> kLetters = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = kLetters[static_cast<std::size_t>(text[0] - 'A')];
    std::size_t at = 1;
    if (text[at] == '#')
        ++semitone, ++at;
    else if (text[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must remain, so octaves run from 0 to 9. A4 becomes 12 * 5 + 9 =
    // 69.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    const int octave = text[at] - '0';
    return 12.0 * (octave + 1) + semitone;
}

int DegreeSemitones(int degree) { return kDegrees.at(static_cast<std::size_t>(degree - 1)); }

std::optional<Mode> ParseMode(std::string_view name) {
    // The position becomes the enum value, so `kModeNames` must keep the order of Mode.
    for (std::size_t i = 0; i < kModeNames.size(); ++i)
        if (kModeNames[i] == name) return static_cast<Mode>(i);
    return std::nullopt;
}

int PentatonicSemitones(Mode mode, int step) {
    const int tonic = static_cast<int>(mode);
    // Subtracting the tonic makes step 0 zero in each mode: Zhi is 3, so step 2 gives 12 - 7 = 5.
    return PentatonicFromGong(tonic + step) - PentatonicFromGong(tonic);
}

}  // namespace soundgen
