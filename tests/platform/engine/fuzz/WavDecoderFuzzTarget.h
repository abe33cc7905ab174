#pragma once
#include <cstddef>
#include <cstdint>

// The WAV reader's fuzz target: any bytes must give samples that fit what they came from, or a refusal.
int WavDecoderFuzzTarget(const std::uint8_t* data, std::size_t size);
