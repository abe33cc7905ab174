#pragma once
// A tiny deterministic mutation driver for the fuzz targets: the same seed gives the same inputs on every
// run, so the suite covers damaged input reproducibly without a fuzzing engine.
#include <cstdint>
#include <string>
#include <vector>

namespace fuzztest {

class ByteMutator {
public:
    ByteMutator(std::uint64_t seed, std::vector<std::string> tokens) : state_(seed), tokens_(std::move(tokens)) {}

    std::string Mutate(std::string text) {
        const int edits = 1 + static_cast<int>(Next() % 4);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = text.empty() ? 0 : Next() % (text.size() + 1);
            switch (Next() % 6) {
                case 0:  // cut the file short, as a crash mid-write would
                    text.resize(at);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1 + Next() % 8);
                    break;
                case 2:
                    text.insert(at, 1, static_cast<char>(Next() & 0xff));
                    break;
                case 3:
                    if (at < text.size()) text[at] = static_cast<char>(Next() & 0xff);
                    break;
                case 4:
                    if (!tokens_.empty()) text.insert(at, tokens_[Next() % tokens_.size()]);
                    break;
                default:  // repeat a stretch, for nesting and duplicate members
                    if (!text.empty()) {
                        const std::size_t from = Next() % text.size();
                        text.insert(at, text.substr(from, 1 + Next() % 32));
                    }
                    break;
            }
        }
        return text;
    }

private:
    std::uint64_t Next() {  // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ULL;
    }
    std::uint64_t state_;
    std::vector<std::string> tokens_;
};

}  // namespace fuzztest
