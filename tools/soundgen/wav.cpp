/*
 * Encodes a clip as a WAV file in memory, then writes those bytes to disk in one go. The Put
 * helpers append little-endian numbers and chunk tags, so the order of calls in EncodeWav is the
 * file's layout. WriteWav puts the target name in place only after the bytes have been written
 * under another name.
 */
#include "soundgen/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "soundgen/dsp.h"

namespace soundgen {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;

// Low byte first, as WAV requires: 0x1234 becomes 34 12. Bits above the lower 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The array size admits four-letter literals only; their terminator is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

// The frame count applies to each channel, so every channel must hold at least that many samples.
std::vector<std::uint8_t> EncodeWav(const Clip& clip) {
    const auto channels = static_cast<std::uint32_t>(clip.channels.size());
    const auto frames = static_cast<std::uint32_t>(clip.Frames());
    // Bytes of one frame: 2 channels * 16 / 8 = 4.
    const std::uint32_t blockAlign = channels * kBitsPerSample / 8;
    const std::uint32_t dataBytes = frames * blockAlign;

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, channels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        for (const std::vector<float>& side : clip.channels) {
            // Clamping comes first, as a larger value would not fit 16 bits. 1.0 becomes 32767 and
            // -1.0 becomes -32767.
            const long value = std::lround(std::clamp(static_cast<double>(side[i]), -1.0, 1.0) * 32767.0);
            Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
        }
    }
    return out;
}

void WriteWav(const std::filesystem::path& path, const Clip& clip) {
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace soundgen
