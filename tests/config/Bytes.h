/*
 * Appends little-endian integers, and the text counts, float bits, row count and length prefix
 * built on them, to a growing byte vector.
 */
#pragma once
// Byte helpers of the config tests: hex literals, little-endian building blocks and table files.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace seekpix::test {

using Bytes = std::vector<std::uint8_t>;

// Characters that are not hex digits are skipped, even between the two digits of a byte, so "0A
// 00" and "0A00" both give 10, 0.
inline Bytes Hex(std::string_view hex) {
    Bytes out;
    int nibble = -1;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (v < 0) continue;
        if (nibble < 0) nibble = v;
        else {
            out.push_back(static_cast<std::uint8_t>(nibble * 16 + v));
            nibble = -1;
        }
    }
    return out;
}

inline void PutI32(Bytes& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// The count is in bytes, not characters: "hi" becomes 02 00 00 00 68 69.
inline void PutText(Bytes& b, std::string_view text) {
    PutI32(b, static_cast<std::int32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
}

inline void PutF32(Bytes& b, float f) {
    std::uint32_t u;
    // Copying the bits keeps the float's exact encoding, where a cast would convert the value;
    // 2.5f is stored as 00 00 20 40.
    std::memcpy(&u, &f, 4);
    PutI32(b, static_cast<std::int32_t>(u));
}

// A table file: L, then the payload (row count and rows), then any trailing bytes.
inline Bytes TableFile(std::int32_t rowCount, const Bytes& rows, std::int32_t lengthDelta = 0, const Bytes& tail = {}) {
    Bytes payload;
    PutI32(payload, rowCount);
    payload.insert(payload.end(), rows.begin(), rows.end());
    Bytes file;
    // A non-zero lengthDelta makes L disagree with the payload: no rows and -5 give 4 - 5 = -1.
    PutI32(file, static_cast<std::int32_t>(payload.size()) + lengthDelta);
    file.insert(file.end(), payload.begin(), payload.end());
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

}  // namespace seekpix::test
