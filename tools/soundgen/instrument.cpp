/*
 * Holds the synthesis vocabulary as two constant tables: the settings that all instruments share,
 * and one row per instrument with its hit pitch, its own settings and its render function. A
 * caller finds a row by name and calls its render pointer with a note, while main.cpp walks the
 * same tables to print the instrument list. Each table is built on first use and not changed
 * afterwards, so pointers and references into it stay valid until the program exits. Renderers ask
 * for settings by the names written here, so a renamed setting must be renamed in its renderer
 * too.
 */
#include "soundgen/instrument.h"

namespace soundgen {

// The fallbacks are neutral: gain 1 multiplies by one, octave 0 adds nothing, and glide and slide
// at 0 leave the pitch still, which also lets AddModes take its cheaper steady path.
const std::vector<ParamSpec>& CommonParams() {
    // A row reads name, fallback, low, high, meaning. The three numbers are all doubles, so two
    // swapped ones still compile: gain's 1.0, 0.0, 4.0 means 1 unless set, within 0 to 4.
    static const std::vector<ParamSpec> params = {
        {"gain", 1.0, 0.0, 4.0, "level, multiplied into the note's own"},
        {"pan", 0.0, -1.0, 1.0, "place in the stereo field, -1 left to 1 right"},
        {"wet", 1.0, 0.0, 2.0, "how much of the note goes to the reverb"},
        {"octave", 0.0, -4.0, 4.0, "octaves added to every written pitch"},
        {"glide", 0.0, -24.0, 24.0, "semitones the pitch has moved by the end of the note"},
        {"slide", 0.0, -12.0, 12.0, "semitones away at the onset, sliding into the pitch"},
    };
    return params;
}

const std::vector<Instrument>& Instruments() {
    // Some lows guard the arithmetic: DecayPerSample divides by the seconds it gets, so a decay
    // low must stay above 0. A name's range belongs to its row alone: decay reaches 20 for pluck
    // but 2 for wood.
    static const std::vector<Instrument> instruments = {
        {"pluck",
         "plucked string: guzheng when long and soft, pipa when short and bright",
         293.66,
         {{"bright", 0.5, 0.0, 1.0, "0 a soft thumb, 1 a hard nail"},
          {"decay", 2.5, 0.05, 20.0, "seconds for the string to fall by 60 dB"},
          {"body", 0.3, 0.0, 2.0, "resonance of the wooden body"},
          {"pos", 0.18, 0.02, 0.5, "where the string is plucked, as a fraction of its length"},
          {"ring", 0.6, 0.0, 10.0, "seconds the string rings past its written length before it is damped"},
          {"twang", 0.1, -2.0, 2.0, "semitones sharp at the pluck, settling at once"}},
         RenderPluck},
        {"flute",
         "bamboo flute: dizi when bright with vibrato, xiao or xun when dark and breathy",
         587.33,
         {{"attack", 0.05, 0.002, 2.0, "seconds the tone takes to speak"},
          {"release", 0.12, 0.01, 3.0, "seconds the tone takes to fade after its length"},
          {"vib", 0.22, 0.0, 2.0, "vibrato depth in semitones"},
          {"rate", 5.2, 0.5, 12.0, "vibrato speed in Hz"},
          {"breath", 0.35, 0.0, 3.0, "air in the tone"},
          {"bright", 0.5, 0.0, 1.0, "0 a round xun, 1 a reedy dizi"}},
         RenderFlute},
        {"wood",
         "wood block or temple block",
         880.0,
         {{"decay", 0.12, 0.01, 2.0, "seconds for the block to fall by 60 dB"},
          {"tone", 0.5, 0.0, 2.0, "sharpness of the stick's strike"}},
         RenderWood},
        {"drum",
         "soft drum with a falling skin pitch",
         110.0,
         {{"decay", 0.6, 0.05, 4.0, "seconds for the skin to fall by 60 dB"},
          {"tone", 0.3, 0.0, 2.0, "slap of the hand or stick"},
          {"sweep", 5.0, 0.0, 24.0, "semitones the skin starts above its pitch"}},
         RenderDrum},
        {"coin",
         "copper coins: one clink, a bounce or a shower",
         2600.0,
         {{"decay", 0.45, 0.02, 3.0, "seconds one clink rings"},
          {"count", 1.0, 1.0, 400.0, "coins spread over the note's length"},
          {"spread", 2.0, 0.0, 24.0, "random pitch spread in semitones"},
          {"bounce", 0.0, 0.0, 0.95, "level of each bounce after a coin lands, 0 none"},
          {"fall", 0.0, 0.0, 1.0, "how much quieter the last coins are than the first"},
          {"lean", 0.0, -3.0, 3.0, "coins crowd early (< 0) or late (> 0)"}},
         RenderCoin},
        {"gong",
         "small gong (luo) whose pitch bends after the stroke",
         220.0,
         {{"decay", 2.2, 0.1, 10.0, "seconds for the gong to fall by 60 dB"},
          {"bend", 0.0, -12.0, 12.0, "semitones the pitch bends to after the stroke"},
          {"bloom", 0.12, 0.0, 2.0, "seconds the upper partials take to swell in"},
          {"mallet", 1.0, 0.0, 3.0, "weight of the strike noise"}},
         RenderGong},
        {"bell",
         "bronze bell or porcelain cup: a few bright partials",
         880.0,
         {{"decay", 2.0, 0.02, 10.0, "seconds for the bell to fall by 60 dB"},
          {"wobble", 0.0015, 0.0, 0.05, "detune of the twin partials that make it shimmer"},
          {"mallet", 1.0, 0.0, 3.0, "weight of the strike noise"}},
         RenderBell},
        {"swish",
         "filtered noise: pages, cloth, wind, fire",
         1500.0,
         {{"to", 0.0, 0.0, 20000.0, "centre in Hz at the end, 0 to stay at the pitch"},
          {"q", 1.0, 0.2, 30.0, "narrowness of the band"},
          {"rise", 0.3, 0.0, 1.0, "share of the length spent swelling up"},
          {"flutter", 0.0, 0.0, 1.0, "depth of slow random gusts"},
          {"rate", 6.0, 0.2, 40.0, "speed of the gusts in Hz"},
          {"grain", 0.0, 0.0, 2000.0, "crackling pops per second"},
          {"low", 0.0, 0.0, 1.0, "share of low rumble instead of the band"}},
         RenderSwish},
        {"bubbles",
         "a stream of bubbles: pouring tea or wine, a simmering pot",
         900.0,
         {{"count", 40.0, 1.0, 2000.0, "bubbles over the note's length"},
          {"spread", 6.0, 0.0, 36.0, "random pitch spread in semitones"},
          {"rise", 0.12, 0.0, 2.0, "how far each bubble's pitch climbs"},
          {"size", 0.012, 0.002, 0.1, "seconds a bubble rings"},
          {"lean", 0.0, -3.0, 3.0, "bubbles crowd early (< 0) or late (> 0)"}},
         RenderBubbles},
    };
    return instruments;
}

// Compares names exactly, case included, and gives nullptr when no row matches. The result points
// into the static table, so the caller does not own it.
const Instrument* FindInstrument(std::string_view name) {
    // The loop variable must be a reference, since the address of a copy would dangle after the
    // return.
    for (const Instrument& instrument : Instruments())
        if (instrument.name == name) return &instrument;
    return nullptr;
}

}  // namespace soundgen
