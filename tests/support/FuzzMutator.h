#pragma once
// The deterministic input mutator behind every fuzz test. The fuzz targets also build without a fuzzing engine,
// and the suite runs each over a fixed number of mutated inputs; a fixed seed gives the same inputs on every
// run, so a failure repeats. Each test turns on the edits its format needs through the options.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzztest {

struct FuzzMutatorOptions {
    int maxEdits = 4;             // an input gets one to this many edits
    std::size_t maxStretch = 32;  // longest stretch repeated elsewhere, for nesting and duplicate entries
    // Pieces of the format (keywords, magic numbers, whole members) that land far more often in a
    // meaningful place than random bytes do; each is inserted or written over what is there.
    std::vector<std::string> tokens;
    // Binary formats: counts and lengths are where readers go wrong, so four bytes become an extreme
    // little-endian value.
    bool counts = false;
    // Raw byte edits mostly break JSON syntax, so the checks behind the parser would rarely be reached: with
    // jsonText most edits of a text swap a number in it for one of `numbers`, or a quoted text for one of
    // `texts` or for another quoted text of the input. Mutate(json&) swaps values from the same two lists.
    bool jsonText = false;
    std::vector<std::string> numbers;
    std::vector<std::string> texts;
};

class FuzzMutator {
public:
    explicit FuzzMutator(std::uint64_t seed, FuzzMutatorOptions options = {})
        : state_(seed), options_(std::move(options)) {}

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

    std::string Mutate(std::string s) {
        const std::size_t edits = 1 + Below(static_cast<std::size_t>(options_.maxEdits));
        for (std::size_t i = 0; i < edits; ++i) {
            if (options_.jsonText && Below(8) < 5) {
                SwapJsonText(s);
            } else {
                EditBytes(s);
            }
        }
        return s;
    }

    std::vector<std::uint8_t> Mutate(const std::vector<std::uint8_t>& bytes) {
        const std::string s = Mutate(std::string(bytes.begin(), bytes.end()));
        return {s.begin(), s.end()};
    }

    // Edits that keep a document well-formed, so that it reaches the schema and reference checks and, when
    // accepted, what is built from it: numbers and strings swapped, booleans flipped, members and entries
    // dropped or duplicated.
    void Mutate(nlohmann::json& document) {
        const std::size_t edits = 1 + Below(static_cast<std::size_t>(options_.maxEdits));
        for (std::size_t i = 0; i < edits; ++i) EditValue(document);
    }

private:
    std::uint64_t Next() {  // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ULL;
    }

    const std::string& Pick(const std::vector<std::string>& from) { return from[Below(from.size())]; }

    void EditBytes(std::string& s) {
        static constexpr std::uint32_t kExtremes[] = {0, 1, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        const std::size_t at = Below(s.size() + 1);
        std::size_t kind = Below(10);
        while ((kind == 8 && options_.tokens.empty()) || (kind == 9 && !options_.counts)) kind = Below(10);
        switch (kind) {
            case 0:  // cut short, as a crash mid-write or a broken download would
                s.resize(at);
                break;
            case 1:
                s.erase(at, 1 + Below(8));
                break;
            case 2:
                s.insert(at, 1, static_cast<char>(Next()));
                break;
            case 3:  // a run of one byte, to shift what follows by more than one
                s.insert(at, 1 + Below(16), static_cast<char>(Next()));
                break;
            case 4:  // trailing bytes after a complete file
                s.push_back(static_cast<char>(Next()));
                break;
            case 5:
                if (at < s.size()) s[at] = static_cast<char>(Next());
                break;
            case 6:
                if (at < s.size()) s[at] = static_cast<char>(s[at] ^ (1u << Below(8)));
                break;
            case 7:  // repeat a stretch
                if (!s.empty()) s.insert(at, s.substr(Below(s.size()), 1 + Below(options_.maxStretch)));
                break;
            case 8: {
                const std::string& token = Pick(options_.tokens);
                if (Below(2) == 0) {
                    s.insert(at, token);
                } else {
                    s.replace(at, token.size(), token);
                }
                break;
            }
            default:
                if (s.size() >= 4) {
                    const std::uint32_t v = kExtremes[Below(std::size(kExtremes))];
                    const std::size_t p = std::min(at, s.size() - 4);
                    for (std::size_t b = 0; b < 4; ++b) s[p + b] = static_cast<char>(v >> (8 * b));
                }
                break;
        }
    }

    void SwapJsonText(std::string& s) {
        if (s.empty()) return;
        const std::size_t at = Below(s.size());
        if (!options_.numbers.empty() && (options_.texts.empty() || Below(2) == 0)) {
            SwapNumber(s, at);
        } else {
            SwapText(s, at);
        }
    }

    static bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e'; }

    void SwapNumber(std::string& s, std::size_t at) {
        std::size_t start = s.find_first_of("0123456789", at);
        if (start == std::string::npos) return;
        while (start > 0 && IsNumberChar(s[start - 1])) --start;
        std::size_t end = start;
        while (end < s.size() && IsNumberChar(s[end])) ++end;
        s.replace(start, end - start, Pick(options_.numbers));
    }

    // The quoted text at or after `at` becomes another quoted text of the input (a part name where an
    // animation name was, a property where a shape was) or one of the given odd ones.
    void SwapText(std::string& s, std::size_t at) {
        const std::size_t open = s.find('"', at);
        if (open == std::string::npos) return;
        const std::size_t close = s.find('"', open + 1);
        if (close == std::string::npos) return;
        std::string replacement;
        if (!options_.texts.empty() && Below(3) == 0) {
            replacement = Pick(options_.texts);
        } else {
            const std::size_t other = s.find('"', Below(s.size()));
            const std::size_t otherEnd = other == std::string::npos ? other : s.find('"', other + 1);
            if (otherEnd == std::string::npos) return;
            replacement = s.substr(other + 1, otherEnd - other - 1);
        }
        s.replace(open + 1, close - open - 1, replacement);
    }

    void EditValue(nlohmann::json& value) {
        if (value.is_object() && !value.empty()) {
            const auto member = std::next(value.begin(), static_cast<long>(Below(value.size())));
            if (Below(6) == 0) {
                value.erase(member);
            } else {
                EditValue(member.value());
            }
        } else if (value.is_array() && !value.empty()) {
            const std::size_t i = Below(value.size());
            switch (Below(6)) {
                case 0: value.erase(i); break;
                case 1: value.push_back(value[i]); break;
                default: EditValue(value[i]); break;
            }
        } else if (value.is_number() && !options_.numbers.empty()) {
            value = std::strtod(Pick(options_.numbers).c_str(), nullptr);
        } else if (value.is_string() && !options_.texts.empty()) {
            value = Pick(options_.texts);
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        }
    }

    std::uint64_t state_;
    FuzzMutatorOptions options_;
};

}  // namespace fuzztest
