#pragma once
// A tiny deterministic mutator for running a fuzz entry point in the test suite (the compiler here has no
// built-in fuzzer): byte flips, inserts, deletions, copies within the input and structural characters, from
// a fixed seed, so every run tries the same inputs.
#include <cstdint>
#include <string>

namespace fuzz_test {

class ByteMutator {
public:
    explicit ByteMutator(std::uint64_t seed) : state_(seed) {}

    std::string Mutate(std::string input) {
        const int edits = 1 + static_cast<int>(Next() % 4);
        for (int i = 0; i < edits; ++i) MutateOnce(input);
        return input;
    }

private:
    std::uint64_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return state_ >> 33;
    }

    void MutateOnce(std::string& s) {
        static constexpr char kInteresting[] = "{}[]\",:0-1e9.#\\ntruefalsenull\x00\xff";
        const std::size_t at = s.empty() ? 0 : Next() % s.size();
        switch (Next() % 6) {
            case 0:
                if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1u << (Next() % 8)));
                break;
            case 1: s.insert(s.begin() + static_cast<long>(at), kInteresting[Next() % (sizeof(kInteresting) - 1)]); break;
            case 2:
                if (!s.empty()) s.erase(at, 1 + Next() % 8);
                break;
            case 3:
                if (!s.empty()) {
                    const std::size_t from = Next() % s.size();
                    const std::string chunk = s.substr(from, 1 + Next() % 32);
                    s.insert(at, chunk);
                }
                break;
            case 4:
                if (!s.empty()) s[at] = kInteresting[Next() % (sizeof(kInteresting) - 1)];
                break;
            default:
                if (!s.empty()) s.resize(at);
                break;
        }
    }

    std::uint64_t state_;
};

}  // namespace fuzz_test
