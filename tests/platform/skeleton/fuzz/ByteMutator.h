#pragma once
// A tiny deterministic mutator for running a fuzz entry point in the test suite (the compiler here has no
// built-in fuzzer), from a fixed seed so every run tries the same inputs. Besides byte flips, inserts,
// deletions and copies it swaps numbers and quoted texts for others: raw byte edits mostly break the JSON
// syntax, and these keep it so the reader's checks behind the parser are reached too.
#include <cstdint>
#include <string>

namespace fuzz_test {

class ByteMutator {
public:
    explicit ByteMutator(std::uint64_t seed) : state_(seed) {}

    std::string Mutate(std::string input) {
        const int edits = 1 + static_cast<int>(Next() % 3);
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
        const std::uint64_t kind = Next() % 16;
        if (kind >= 11) return ReplaceText(s, at);
        if (kind >= 6) return ReplaceNumber(s, at);
        switch (kind) {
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

    static bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e'; }

    void ReplaceNumber(std::string& s, std::size_t at) {
        static constexpr const char* kNumbers[] = {"0", "-1", "1", "0.5", "1e30", "-1e38", "1e400", "600", "600.001",
                                                   "3.4e38", "0.0000001", "255", "1024", "-0", "2147483648"};
        std::size_t start = s.find_first_of("0123456789", at);
        if (start == std::string::npos) return;
        while (start > 0 && IsNumberChar(s[start - 1])) --start;
        std::size_t end = start;
        while (end < s.size() && IsNumberChar(s[end])) ++end;
        s.replace(start, end - start, kNumbers[Next() % (sizeof(kNumbers) / sizeof(kNumbers[0]))]);
    }

    // Replaces the quoted text at or after `at` with another quoted text of the input (a part name where an
    // animation name was, a property where a shape was) or with one of a few odd ones.
    void ReplaceText(std::string& s, std::size_t at) {
        static constexpr const char* kTexts[] = {"", "stepped", "image", "#FFF", "a/../b", "x", "alpha"};
        const std::size_t open = s.find('"', at);
        if (open == std::string::npos) return;
        const std::size_t close = s.find('"', open + 1);
        if (close == std::string::npos) return;
        std::string replacement;
        if (Next() % 3 == 0) {
            replacement = kTexts[Next() % (sizeof(kTexts) / sizeof(kTexts[0]))];
        } else {
            const std::size_t other = s.find('"', Next() % s.size());
            const std::size_t otherEnd = other == std::string::npos ? other : s.find('"', other + 1);
            if (otherEnd == std::string::npos) return;
            replacement = s.substr(other + 1, otherEnd - other - 1);
        }
        s.replace(open + 1, close - open - 1, replacement);
    }

    std::uint64_t state_;
};

}  // namespace fuzz_test
