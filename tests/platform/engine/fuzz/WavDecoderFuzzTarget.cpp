#include "platform/engine/fuzz/WavDecoderFuzzTarget.h"

#include <span>

#include "platform/engine/audio/WavDecoder.h"

int WavDecoderFuzzTarget(const std::uint8_t* data, std::size_t size) {
    const auto samples = plat::engine::WavDecoder::Decode(std::span<const std::uint8_t>(data, size));
    if (!samples) return 0;
    // Every output sample comes from at least one input byte, and whole frames only.
    if (samples->channels <= 0 || samples->frequency <= 0 || samples->pcm.size() > size ||
        samples->pcm.size() % static_cast<std::size_t>(samples->channels) != 0)
        __builtin_trap();
    return 0;
}

#ifdef SEEKPIX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return WavDecoderFuzzTarget(data, size);
}
#endif
