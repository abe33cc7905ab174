#pragma once
// Turns a sound or music file of Debian's sound packages (WAV, Ogg Vorbis, anything FFmpeg reads) into the
// game's clip format: 16-bit PCM WAV, stereo, at one rate, normalised. Music is cut to a clean loop: a
// stretch of the track whose end is cross-faded into its start, so that playing it on repeat has no seam.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace audiogen {

struct Samples {
    int rate = 44100;
    std::vector<float> left, right;
    double Seconds() const { return rate > 0 ? static_cast<double>(left.size()) / rate : 0; }
};

class AudioClipMaker {
public:
    static constexpr int Rate = 44100;

    // The whole file, decoded and resampled to Rate, stereo. Throws std::runtime_error naming the file.
    static Samples Decode(const std::filesystem::path& file);
    // Leading and trailing near-silence removed; a few milliseconds' fades so that nothing clicks.
    static void TrimSilence(Samples& s, float threshold = 0.003f);
    // Scales so that the loudest sample sits at `peak`.
    static void NormalisePeak(Samples& s, float peak);
    // Scales so that the root-mean-square level is `rms`, never letting a sample pass `peak`.
    static void NormaliseLoudness(Samples& s, float rms, float peak);
    // `seconds` of the track from `start`, its following `fade` seconds cross-faded over its beginning.
    static Samples Loop(const Samples& s, double start, double seconds, double fade);
    static void WriteWav(const Samples& s, const std::filesystem::path& file);
};

}  // namespace audiogen
