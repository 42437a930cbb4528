/*
 * Builds the room from a mono send and adds a feedback echo to a finished mix. Each side of the
 * room feeds the send through parallel combs, sums them, and passes the sum through all-passes in
 * series. Filters are created afresh on every call, so nothing carries over between clips. Outputs
 * are as long as their inputs, so the caller must pad for the tail first.
 */
#include "soundgen/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "soundgen/dsp.h"

namespace soundgen {

namespace {

// Mutually prime delay lengths (in samples at 44.1 kHz) keep the echoes from lining up into a buzz.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr double kInputGain = 0.015;

class Comb {
public:
    explicit Comb(int length) : m_buffer(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float input, float feedback, float damp) {
        const float output = m_buffer[m_index];
        // The low-pass sits inside the feedback path, so each trip round the buffer loses more
        // treble. With damp 0 the stored value is simply the output.
        m_store = output * (1.0f - damp) + m_store * damp;
        m_buffer[m_index] = input + m_store * feedback;
        if (++m_index == m_buffer.size()) m_index = 0;
        return output;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_index = 0;
    float m_store = 0.0f;
};

class Allpass {
public:
    explicit Allpass(int length) : m_buffer(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float input) {
        const float delayed = m_buffer[m_index];
        m_buffer[m_index] = input + delayed * 0.5f;
        if (++m_index == m_buffer.size()) m_index = 0;
        return delayed - input;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_index = 0;
};

std::vector<float> OneSide(const std::vector<float>& send, double size, double damp, int spread) {
    std::vector<Comb> combs;
    for (const int length : kCombs) combs.emplace_back(length + spread);
    std::vector<Allpass> allpasses;
    for (const int length : kAllpasses) allpasses.emplace_back(length + spread);
    // Size 0 to 1 maps to feedback 0.7 to 0.98, staying below 1 so that the tail decays.
    // ReverbTailSeconds repeats this formula and must change with it.
    const auto feedback = static_cast<float>(0.7 + 0.28 * size);
    const auto damping = static_cast<float>(0.4 * damp);
    std::vector<float> out(send.size());
    for (std::size_t i = 0; i < send.size(); ++i) {
        const auto input = static_cast<float>(send[i] * kInputGain);
        float sum = 0.0f;
        for (Comb& comb : combs) sum += comb.Process(input, feedback, damping);
        for (Allpass& allpass : allpasses) sum = allpass.Process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

double ReverbTailSeconds(double size) {
    // The longest comb decays by 60 dB after log(0.001)/log(feedback) passes.
    const double feedback = 0.7 + 0.28 * size;
    // Relies on the last comb being the longest. Size 0.5 gives feedback 0.84, about 40 passes of
    // 1617 samples, so roughly 1.55 s at 44.1 kHz with the margin.
    return std::log(0.001) / std::log(feedback) * kCombs.back() / kSampleRate + 0.1;
}

Stereo Reverberate(const std::vector<float>& send, double size, double damp, bool stereo) {
    Stereo room;
    room.left = OneSide(send, size, damp, 0);
    room.right = stereo ? OneSide(send, size, damp, kStereoSpread) : room.left;
    return room;
}

void Echo(Stereo& mix, double delaySeconds, double feedback, double amount) {
    const std::size_t delay = std::max<std::size_t>(1, SecondsToFrames(delaySeconds));
    for (std::vector<float>* side : {&mix.left, &mix.right}) {
        std::vector<float> line(delay, 0.0f);
        OnePoleLowpass tone;
        tone.Set(3500.0);
        std::size_t index = 0;
        for (float& x : *side) {
            const float repeat = line[index];
            // The line stores the dry input plus the filtered feedback, before x is changed below,
            // so amount scales only what is heard. Filtering aside, amount 0.4 and feedback 0.5
            // give repeats at 0.4, 0.2 and 0.1.
            line[index] = static_cast<float>(tone.Process(x + repeat * feedback));
            if (++index == delay) index = 0;
            x += static_cast<float>(amount * repeat);
        }
    }
}

}  // namespace soundgen
