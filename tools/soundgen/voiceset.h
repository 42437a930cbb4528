// Partner voice lines: one rule that gives every partner, sex and kind its own short motif.
//
// A partner's place p in the id list fixes who they are: the pentatonic mode (modes[p mod M]), the
// base pitch (the sex's lowest plus bases[p div M]), the tone they speak with (the sex's tones, turned
// by p) and how quickly they speak. The kind fixes the mood: the motif's shape in scale steps, its
// rhythm and its ending. So one partner's four lines sound like one person in four moods.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/pitch.h"
#include "soundgen/recipe.h"

namespace soundgen {

struct VoiceTone {
    const Instrument* instrument = nullptr;
    std::vector<Setting> settings;
};

struct VoiceSex {
    std::string name;
    double lowest = 0.0;  // MIDI number of the lowest base pitch
    std::vector<VoiceTone> tones;
};

struct VoiceKind {
    std::string name;
    std::vector<int> steps;     // scale steps from the tonic
    std::vector<double> beats;  // relative lengths, one per step
    double unit = 0.1;          // seconds of one beat
    double hold = 1.0;          // share of its beat a note is held
    double gain = 1.0;          // level of the kind's lines against the set's peak
    double end = 0.0;           // semitones the last note glides by
};

struct VoiceSet {
    std::string file;
    std::vector<int> ids;
    std::vector<Mode> modes;
    std::vector<int> bases;  // semitones above the sex's lowest
    std::vector<VoiceSex> sexes;
    std::vector<VoiceKind> kinds;
    double reverbMix = 0.0, reverbSize = 0.3;
    double peakDb = -3.0;
    double shortest = 0.4, longest = 1.2;  // seconds a line may last
};

VoiceSet ParseVoiceSet(std::string_view text, std::string file);

/// The clip name of one line: kind, sex and id joined by '_'.
std::string VoiceLineName(const VoiceKind& kind, const VoiceSex& sex, int id);

/// One recipe per line, sex by sex, kind by kind, id by id; throws RecipeError if two lines come out alike.
std::vector<Recipe> ExpandVoiceSet(const VoiceSet& set);

}  // namespace soundgen
