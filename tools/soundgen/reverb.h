// Room and echo: the space the instruments play in.
#pragma once

#include <vector>

namespace soundgen {

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
    std::size_t Frames() const { return left.size(); }
};

/// A room of parallel damped combs and series all-passes per side, the right side slightly longer so
/// that the room is wide. `size` 0..1 sets the length of the tail, `damp` 0..1 how dark it grows.
/// A mono room computes one side and copies it.
Stereo Reverberate(const std::vector<float>& send, double size, double damp, bool stereo);

/// Seconds of tail that a room of this size needs to die away.
double ReverbTailSeconds(double size);

/// A feedback delay with a darkening repeat, applied in place.
void Echo(Stereo& mix, double delaySeconds, double feedback, double amount);

}  // namespace soundgen
