// The sound builder: recipes read as written, clips come out clean, voices differ, loops close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "soundgen/dsp.h"
#include "soundgen/notation.h"
#include "soundgen/pitch.h"
#include "soundgen/recipe.h"
#include "soundgen/render.h"
#include "soundgen/sound_table.h"
#include "soundgen/voiceset.h"
#include "soundgen/wav.h"

namespace soundgen {
namespace {

// Largest distance from zero, so a negative swing counts as much as a positive one. An empty clip
// gives 0.
double Peak(const std::vector<float>& samples) {
    double peak = 0.0;
    for (const float x : samples) peak = std::max(peak, static_cast<double>(std::abs(x)));
    return peak;
}

// Root mean square over the half-open range from `from` up to but not including `to`. The range
// must lie inside the clip and hold at least one sample: an empty one divides 0 by 0, and the NaN
// that results fails the comparisons it is used in.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(SoundgenNotation, ReadsDegreesOctavesLengthsAndRepeats) {
    const NotationLine line = ParseNotation("| 1 2_ 3_ 5' - | % | 6,/3 - 0 x> |", 4);
    // Bar one is 1 + 0.5 + 0.5 + 2 beats, since '_' halves a note and '-' holds the one before it
    // for another beat. The '%' bar copies those four beats and the last bar adds four more.
    EXPECT_DOUBLE_EQ(line.beats, 12.0);
    // Four notes, the same four repeated, then the chord and the 'x'. The '0' is a rest: it takes
    // up beat 10 but leaves no note.
    ASSERT_EQ(line.notes.size(), 10u);
    EXPECT_EQ(line.notes[3].semitones, std::vector<int>{19});  // 5' is G above the next octave's C
    EXPECT_DOUBLE_EQ(line.notes[3].beats, 2.0);                // held by the '-'
    EXPECT_DOUBLE_EQ(line.notes[4].beat, 4.0);                 // the repeated bar starts on beat 4
    // '/' stacks degrees into one note. Degree 6 is 9 semitones up and the comma lowers it by 12,
    // giving -3; degree 3 is 4.
    EXPECT_EQ(line.notes[8].semitones, (std::vector<int>{-3, 4}));
    // An 'x' is a stroke without pitch, told from a pitched note by its empty semitone list. It
    // still takes a beat and can carry the '>' accent.
    EXPECT_TRUE(line.notes[9].semitones.empty());
    EXPECT_TRUE(line.notes[9].accent);
    // The third bar starts on beat 8; the chord held for two beats and the rest of one beat put
    // the stroke on 11.
    EXPECT_DOUBLE_EQ(line.notes[9].beat, 11.0);
}

TEST(SoundgenNotation, PentatonicModesCountFromTheirOwnTonic) {
    const std::vector<int> yu = {PentatonicSemitones(Mode::Yu, 0), PentatonicSemitones(Mode::Yu, 1),
                                 PentatonicSemitones(Mode::Yu, 2), PentatonicSemitones(Mode::Yu, 3),
                                 PentatonicSemitones(Mode::Yu, 4), PentatonicSemitones(Mode::Yu, 5)};
    // Five degrees make an octave, so index 5 is the tonic again, 12 semitones up.
    EXPECT_EQ(yu, (std::vector<int>{0, 3, 5, 7, 10, 12}));
    // Steps below the tonic must round down to the octave beneath: -1 is the top degree, 9, less
    // 12. Plain integer division would round -1 / 5 to 0 and leave a negative index into the
    // scale.
    EXPECT_EQ(PentatonicSemitones(Mode::Gong, -1), -3);
    EXPECT_EQ(PentatonicSemitones(Mode::Zhi, 2), 5);
}

// One recipe with a setting of most sorts, so that the parser's sections are also tested side by
// side. The '#' has two meanings here: it opens a comment at the start of a line and sharpens a
// degree within a part.
TEST(SoundgenRecipe, ParsesSettingsVoicesEventsAndForm) {
    const Recipe recipe = ParseRecipe(R"(
        # a comment, and a sharp that is no comment: #4
        key D4
        tempo 90
        reverb 0.2 0.4
        voice zheng pluck bright=0.7 pan=-0.3
        0.10 coin 2600hz 0.2 0.8 count=3
        phrase A
        zheng: | 1 2 3 #4 |
        zheng: | 5 - - 0 |
        form A A
    )",
                                      "Test", "");
    // Middle C, C4, is MIDI note 60, so D4 is 62.
    EXPECT_DOUBLE_EQ(recipe.key, 62.0);
    EXPECT_DOUBLE_EQ(recipe.tempo, 90.0);
    ASSERT_EQ(recipe.voices.size(), 1u);
    EXPECT_EQ(recipe.voices[0].settings.size(), 2u);
    ASSERT_EQ(recipe.events.size(), 1u);
    // A pitch written in hertz is stored as a fractional MIDI number, so it is turned back to
    // hertz and compared with a small tolerance.
    EXPECT_NEAR(MidiToHz(recipe.events[0].pitch.midi), 2600.0, 1e-6);
    ASSERT_EQ(recipe.phrases.size(), 1u);
    EXPECT_DOUBLE_EQ(recipe.phrases[0].beats, 8.0);  // the second line continues the part
    // The form plays the phrase of 8 beats twice.
    EXPECT_DOUBLE_EQ(recipe.FormBeats(), 16.0);
    // The coin event stays one note in spite of count=3. A pass of the phrase gives five notes, 1
    // 2 3 #4 and the held 5, as the closing 0 is a rest, and the form makes two passes: 1 + 2 * 5
    // = 11.
    EXPECT_EQ(CollectNotes(recipe).size(), 1u + 2u * 5u);
}

// Recipes are written by hand, so an error has to lead to the place of the mistake. The second
// argument of ParseRecipe is the name that stands before the line number.
TEST(SoundgenRecipe, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The expected texts are fragments of the full message. Parts of unequal length are reported
    // at the line of the phrase, 3, not at the part that falls short. For the two faults of the
    // form as a whole, the fragment holds no line number.
    const Case cases[] = {
        {"0.0 kazoo C4 0.1 1", "Bad:1: unknown instrument 'kazoo'"},
        {"0.0 coin C4 0.1 1 sparkle=2", "Bad:1: coin has no setting 'sparkle'"},
        {"0.0 coin C4 0.1 1 count=0", "Bad:1: 'count'"},
        {"voice a pluck\nphrase P\na: | 1 2 3 |\nform P", "Bad:3: bar 1 has 3 beats, the meter wants 4"},
        {"voice a pluck\nvoice b wood\nphrase P\na: 1 2\nb: 1\nform P", "Bad:3: in phrase 'P' part 'b' lasts"},
        {"voice a pluck\nphrase P\na: 1\nform Q", "the form names 'Q'"},
        {"loop\n0.0 wood x 0.1 1", "a loop needs a form"},
        {"tempo fast", "Bad:1: tempo must be a number"},
        {"voice a pluck\n@0 a: 1 %", "Bad:2: '%' with no bar before it"},
    };
    for (const Case& c : cases) {
        try {
            ParseRecipe(c.text, "Bad", "");
            // Reached only when no exception came. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecipeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Several loud sounds overlap under a reverb, so the raw sum needs levelling and a tail is still
// ringing when the set length of 0.8 s cuts it off.
TEST(SoundgenRender, EffectHasItsLengthAndIsCleanAtBothEnds) {
    const Recipe recipe = ParseRecipe(R"(
        length 0.8
        reverb 0.2 0.5
        0.00 coin 2600hz 0.3 1.0 count=6 bounce=0.4
        0.05 pluck A4 0.3 1.0
        0.10 gong A3 0.5 1.0 bend=2
    )",
                                      "Coins", "");
    const Clip clip = Render(recipe);
    ASSERT_EQ(clip.channels.size(), 1u);
    EXPECT_EQ(clip.Frames(), SecondsToFrames(0.8));
    const std::vector<float>& x = clip.channels[0];
    // 10^(-3/20) is about 0.708 of full scale. The tolerance works both ways: a clip left quieter
    // fails as well.
    EXPECT_NEAR(Peak(x), std::pow(10.0, -3.0 / 20.0), 1e-4);  // -3 dBFS, never clipping
    EXPECT_GT(Rms(x, 0, x.size()), 0.02);                     // not silent
    EXPECT_LT(std::abs(x.front()), 1e-3);
    EXPECT_LT(std::abs(x.back()), 1e-3);
    // The last few milliseconds fade smoothly instead of stopping dead.
    EXPECT_LT(Peak(std::vector<float>(x.end() - SecondsToFrames(0.003), x.end())), 0.01);

    const std::vector<std::uint8_t> wav = EncodeWav(clip);
    // A 44-byte header and two bytes for a sample; with one channel a frame is one sample.
    ASSERT_EQ(wav.size(), 44u + 2u * clip.Frames());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(wav[22], 1);                             // mono
    // The rate is stored low byte first in four bytes. 44100 fits in the lower two, so these are
    // enough to compare.
    EXPECT_EQ(wav[24] | (wav[25] << 8), kSampleRate);  // 44100 Hz
    EXPECT_EQ(wav[34], 16);                            // 16-bit
}

// A steady tone raised to the peak of a short effect would sound much louder than it. The clip
// must therefore stay under 10^(-4/20), about 0.63, below the 0.708 that the coin effect reaches.
TEST(SoundgenRender, HeldNotesAreLevelledByLoudnessNotPeak) {
    const Clip clip = Render(ParseRecipe("0.0 flute A4 1.0 1.0 vib=0", "Held", ""));
    const std::vector<float>& x = clip.channels[0];
    EXPECT_LT(Peak(x), std::pow(10.0, -4.0 / 20.0));
    // The window from 0.3 to 0.6 s leaves out the note's start and end, and vib=0 takes out the
    // vibrato, so the level is steady. The target, 10^(-14/20), is about 0.2.
    EXPECT_NEAR(Rms(x, SecondsToFrames(0.3), SecondsToFrames(0.6)), std::pow(10.0, -14.0 / 20.0), 0.01);
}

TEST(SoundgenRender, TooLongEffectsAndSilenceAreRefused) {
    // The parser and the renderer both run inside the macro, so a refusal by either of them
    // passes.
    EXPECT_THROW(Render(ParseRecipe("0.0 swish 800hz 3.5 1.0", "Long", "")), RecipeError);
    EXPECT_THROW(Render(ParseRecipe("0.0 wood x 0.1 0.0", "Silent", "")), RecipeError);
}

TEST(SoundgenRender, LoopClosesWithoutASeam) {
    // A flute holds across the loop's end: without the tail folded back onto the start, the last
    // sample would be loud and the first silent. The limiter's gain must run on across the seam too.
    const Recipe recipe = ParseRecipe(R"(
        loop
        key A3
        tempo 120
        reverb 0.3 0.6
        limit 6
        voice p pluck
        phrase P
        p: | 0 3 5 1' |
        form P
        1.7 flute A3 0.6 1.0 vib=0
    )",
                                      "Loop", "");
    // The flute starts at 1.7 s and lasts 0.6 s, so it runs 0.3 s past the end of the form, and
    // that part has to sound at the start of the loop.
    const Clip clip = Render(recipe);
    ASSERT_EQ(clip.channels.size(), 2u);
    EXPECT_EQ(clip.Frames(), SecondsToFrames(2.0));  // exactly the form: four beats at 120
    // 10 ms, or about 441 frames, on either side of the seam.
    const std::size_t near = SecondsToFrames(0.01);
    for (const std::vector<float>& side : clip.channels) {
        // Across the seam the wave moves no faster than it does just before and just after it.
        double steepest = 0.0;
        // Takes the largest step between neighbouring samples at the head and at the tail in one
        // pass. Counting from 1 keeps both i - 1 and size - i within the clip.
        for (std::size_t i = 1; i < near; ++i) {
            steepest = std::max(steepest, static_cast<double>(std::abs(side[i] - side[i - 1])));
            steepest =
                std::max(steepest, static_cast<double>(std::abs(side[side.size() - i] - side[side.size() - i - 1])));
        }
        // When the clip repeats, the first sample follows the last, so this is a step like any
        // other. The factor 1.5 leaves room for a seam that falls where the wave is a little
        // steeper than nearby.
        EXPECT_LE(std::abs(side.front() - side.back()), 1.5 * steepest) << side.front() << " after " << side.back();
        // The phrase opens with a rest, so sound in the first 50 ms can come only from what was
        // carried over the end.
        EXPECT_GT(Rms(side, 0, SecondsToFrames(0.05)), 0.01);  // the held note carries over the seam
    }
}

// Four partners, two sexes and two moods. Female has a single tone where Male has two, which the
// test of repeated lines relies on. That test also searches for the modes and bases text exactly
// as spaced here.
constexpr const char* kVoices = R"(
    ids    1001-1003 2001
    modes  gong shang jue zhi yu
    bases  0 2
    sex    Male A2
    tone   Male pluck bright=0.4
    tone   Male flute octave=1
    sex    Female A3
    tone   Female bell
    kind   Shy    steps=0,2,1,3  beats=1,1,1,2  unit=0.1
    kind   Warm   steps=1,3,2,0  beats=1,1,1,3  unit=0.1 end=-1
)";

TEST(SoundgenVoices, EveryLineIsItsOwn) {
    // One line for every sex, mood and partner: 2 * 2 * 4 = 16.
    const std::vector<Recipe> lines = ExpandVoiceSet(ParseVoiceSet(kVoices, "test.voices"));
    ASSERT_EQ(lines.size(), 2u * 2u * 4u);
    EXPECT_EQ(lines.front().name, "Shy_Male_1001");
    EXPECT_EQ(lines.back().name, "Warm_Female_2001");

    // Neighbouring partners and the same partner in another mood both sound different.
    const Clip a = Render(lines[0]), b = Render(lines[1]), warm = Render(lines[4]);
    for (const Clip* clip : {&a, &b, &warm}) {
        EXPECT_GE(clip->Seconds(), 0.4);
        EXPECT_LE(clip->Seconds(), 1.2);
    }
    // Mean absolute distance over the length both clips share; identical clips give 0. Both must
    // have at least one frame, or the division has no meaning.
    auto difference = [](const Clip& x, const Clip& y) {
        const std::size_t n = std::min(x.Frames(), y.Frames());
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) sum += std::abs(x.channels[0][i] - y.channels[0][i]);
        return sum / static_cast<double>(n);
    };
    EXPECT_GT(difference(a, b), 0.01);
    EXPECT_GT(difference(a, warm), 0.01);
}

TEST(SoundgenVoices, ARuleThatRepeatsItselfIsRefused) {
    // With one mode and one base, partners of the sex that has a single tone come out alike.
    std::string same = kVoices;
    // The counts 21 and 10 are the lengths of the texts replaced and must change with them. If a
    // text is not found, replace throws out_of_range and the test ends there.
    same.replace(same.find("gong shang jue zhi yu"), 21, "gong");
    same.replace(same.find("bases  0 2"), 10, "bases  0");
    EXPECT_THROW(ExpandVoiceSet(ParseVoiceSet(same, "same.voices")), RecipeError);
}

TEST(SoundgenTable, RowsMustMatchTheClips) {
    const std::set<std::string> clips = {"Click", "Tea", "Wine"};
    const std::string header = "ID,SoundName,Remarks\nint,string,string\n编号,名称,备注\n";
    // The three header rows count, so data starts at row 4. IDs may leave gaps, and a comma inside
    // quotes belongs to its field.
    EXPECT_TRUE(CheckSoundTable(header + "1,Click,点击\n13,Tea,\"茶, 一杯\"\n15,Wine,酒\n", clips).empty());

    const std::vector<std::string> problems =
        CheckSoundTable(header + "1,Tea,茶\n1,Wine,酒\n2,Horse,马\n3,Wine,酒\n", clips);
    const std::vector<std::string> expected = {
        "row 5: ID 1 is already used in row 4",
        "row 6: no recipe makes a clip named 'Horse'",
        "row 7: SoundName Wine is already used in row 5",
        "the clip 'Click' has no row",
        "the table has no row for Click, which stands in for any missing sound",
    };
    EXPECT_EQ(problems, expected);
}

/// The clips that the build made from the real recipes.
struct WavFile {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    // One list for each channel, scaled to the range from -1 up to just under 1.
    std::vector<std::vector<float>> samples;
    double Seconds() const { return samples.empty() ? 0.0 : static_cast<double>(samples[0].size()) / rate; }
};

// Reads 16-bit PCM whose samples start right after a 44-byte header, the layout EncodeWav is
// tested for above. A file that is too short or of another kind gives an empty WavFile, whose 0
// channels then fail the caller's first check.
WavFile ReadWav(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The bytes go through unsigned char because plain char may be signed: 0xAC, the high byte of
    // 44100, would otherwise become negative and spoil the sum.
    auto u16 = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    WavFile wav;
    // The size is tested first, so that the header is not read beyond the end of a short file.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || u16(20) != 1) return wav;
    wav.channels = u16(22);
    wav.rate = u16(24) | (u16(26) << 16);
    wav.bits = u16(34);
    std::vector<std::int16_t> data((bytes.size() - 44) / 2);
    std::memcpy(data.data(), bytes.data() + 44, data.size() * 2);  // the machine is little-endian, as WAV is
    const auto channels = static_cast<std::size_t>(wav.channels);
    wav.samples.assign(channels, std::vector<float>(data.size() / channels));
    // Channels are interleaved. In stereo, sample 5 is channel 5 % 2 = 1, frame 5 / 2 = 2.
    for (std::size_t i = 0; i < data.size(); ++i) wav.samples[i % channels][i / channels] = data[i] / 32768.0f;
    return wav;
}

TEST(SoundgenContent, EveryBuiltClipIsClean) {
    const char* content = std::getenv("LL_CONTENT_DIR");
    if (!content) GTEST_SKIP() << "LL_CONTENT_DIR names no built data folder";
    const std::filesystem::path folder = std::filesystem::path(content) / "Sound";
    const std::set<std::string> loops = {"BgmMain", "BgmGame", "HookDuringSpeed"};
    // The stereo clips: the loops and one piece that does not loop, so it must start and end near
    // silence like an effect.
    const std::set<std::string> music = {"BgmMain", "BgmGame", "HookDuringSpeed", "BackUp_bgm"};
    // Holds the full samples of each voice line, so a repeat shows up even under another name.
    std::set<std::vector<float>> voices;
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        ++clips;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const WavFile wav = ReadWav(entry.path());
        // These stop the whole test, since the lines below index the channels and rely on the
        // format.
        ASSERT_EQ(wav.channels, music.contains(name) ? 2 : 1);
        ASSERT_EQ(wav.rate, kSampleRate);
        ASSERT_EQ(wav.bits, 16);
        for (const std::vector<float>& side : wav.samples) {
            EXPECT_LT(Peak(side), 0.99);  // never clipped
            EXPECT_GT(Peak(side), 0.3);   // and not left faint
        }
        const std::vector<float>& first = wav.samples[0];
        if (loops.contains(name)) {
            EXPECT_LT(std::abs(first.front() - first.back()), 0.05);
        } else {
            EXPECT_LT(std::abs(first.front()), 0.01);
            EXPECT_LT(std::abs(first.back()), 0.01);
        }
        // HookDuringSpeed falls in neither branch: it is music, so the effect limit does not
        // apply, but it need not last a minute.
        if (name == "BgmMain" || name == "BgmGame" || name == "BackUp_bgm") {
            EXPECT_GE(wav.Seconds(), 60.0);
        } else if (!music.contains(name)) {
            EXPECT_LE(wav.Seconds(), kLongestEffectSeconds);
        }
        if (name.starts_with("Fere") && name.find('_') != std::string::npos) {  // a partner voice line
            EXPECT_GE(wav.Seconds(), 0.4);
            EXPECT_LE(wav.Seconds(), 1.2);
            // Only an exact match counts as a repeat; clips that differ in a single sample pass.
            EXPECT_TRUE(voices.insert(first).second) << "sounds exactly like another voice line";
        }
    }
    // Exact totals, so a clip that vanishes from the build is noticed. Adding or removing a recipe
    // means changing them. A repeated voice line also lowers the second figure, as the set keeps
    // one copy.
    EXPECT_EQ(clips, 363);
    EXPECT_EQ(voices.size(), 280u);
}

}  // namespace
}  // namespace soundgen
