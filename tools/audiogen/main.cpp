// seekpix_audiogen: makes one game clip from one source file.
//   seekpix_audiogen sound --in FILE --out WAV [--peak P] [--max-seconds S]
//   seekpix_audiogen music --in FILE --out WAV --start S --seconds S [--fade S] [--rms R]
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "tools/audiogen/AudioClipMaker.h"

// Reads a step name and option pairs, decodes the input, shapes it for that step and writes the
// WAV. A sound is trimmed, cut to a maximum length and scaled to a peak; music is cut to a loop
// and scaled to a loudness. A missing option without a fallback throws, as does a malformed
// number, and the handler turns that into exit code 1. Wrong usage and an unknown step give 2.
int main(int argc, char** argv) {
    if (argc < 2 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "usage: seekpix_audiogen sound|music --option value ...\n");
        return 2;
    }
    const std::string step = argv[1];
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    auto option = [&](const std::string& name, const char* fallback = nullptr) {
        auto found = options.find(name);
        if (found != options.end()) return found->second;
        if (fallback) return std::string(fallback);
        throw std::runtime_error("seekpix_audiogen " + step + " needs " + name);
    };
    using audiogen::AudioClipMaker;
    try {
        // Decoding comes before the step name is checked, so a bad input file is reported ahead of
        // an unknown step.
        auto samples = AudioClipMaker::Decode(option("--in"));
        if (step == "sound") {
            AudioClipMaker::TrimSilence(samples);
            const double longest = std::stod(option("--max-seconds", "4"));
            // Measured after trimming, so silence at the ends doesn't use up the limit. With the
            // default of 4, a 10 s sound keeps 176400 samples per channel.
            if (samples.Seconds() > longest) {
                const auto keep = static_cast<std::size_t>(longest * samples.rate);
                samples.left.resize(keep), samples.right.resize(keep);
                AudioClipMaker::TrimSilence(samples, 0);  // fades the cut end
            }
            AudioClipMaker::NormalisePeak(samples, std::stof(option("--peak", "0.8")));
        } else if (step == "music") {
            samples = AudioClipMaker::Loop(samples, std::stod(option("--start")), std::stod(option("--seconds")),
                                           std::stod(option("--fade", "2")));
            // Comes after the loop is cut, so the level is that of the stretch played, cross-fade
            // included.
            AudioClipMaker::NormaliseLoudness(samples, std::stof(option("--rms", "0.12")), 0.89f);
        } else {
            std::fprintf(stderr, "seekpix_audiogen: unknown step %s\n", step.c_str());
            return 2;
        }
        AudioClipMaker::WriteWav(samples, option("--out"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seekpix_audiogen %s: %s\n", step.c_str(), e.what());
        return 1;
    }
    return 0;
}
