/*
 * Collects text problems in one process-wide state that the static methods share. The two Note
 * methods filter out repeats through sets and append to vectors in the order problems turn up;
 * ReportLines turns those vectors into readable lines, missing glyphs first. Nothing here locks.
 */
#include "platform/backend/sdl/TextAudit.h"

#include <set>
#include <utility>

#include <fmt/format.h>

namespace plat::sdl {
namespace {

struct AuditState {
    bool enabled = false;
    std::set<std::string> missingTexts;
    std::vector<TextAudit::MissingGlyphs> missing;
    std::set<std::pair<std::string, std::string>> checked;  // (path, text)
    std::vector<TextAudit::Overflow> overflows;
    // Sums the characters of each noted text, so one that is missing from two texts counts twice.
    int missingCount = 0;
};

AuditState& State() {
    static AuditState state;
    return state;
}

// Longer texts are cut for the report, where a story line would fill the screen.
std::string Shown(const std::string& text) {
    constexpr std::size_t Longest = 60;
    if (text.size() <= Longest) return text;
    // If byte 60 is the second byte of a character that starts at byte 59, the cut moves back to
    // 59 and the whole character is dropped.
    std::size_t cut = Longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return text.substr(0, cut) + "...";
}

}  // namespace

void TextAudit::SetEnabled(bool enabled) { State().enabled = enabled; }
bool TextAudit::Enabled() { return State().enabled; }

void TextAudit::NoteMissingGlyphs(const std::string& text, const std::vector<char32_t>& characters) {
    // The insert comes last, so a call made while disabled or with no characters does not mark the
    // text as seen.
    if (!State().enabled || characters.empty() || !State().missingTexts.insert(text).second) return;
    State().missing.push_back({text, characters});
    State().missingCount += static_cast<int>(characters.size());
}

void TextAudit::NoteFieldText(const std::string& path, const std::string& text, int fontSize, int textWidth,
                              int textHeight, int fieldWidth, int fieldHeight) {
    // The pair is recorded before the sizes are compared, so the same text in the same field is
    // judged by its first drawing only, even if the sizes differ later.
    if (!State().enabled || !State().checked.emplace(path, text).second) return;
    // A pixel of rounding either way is no overflow.
    const bool wider = textWidth > fieldWidth + 1;
    // With font size 20 and a field 30 high, a text of 41 passes and one of 42 is noted.
    const bool taller = textHeight > fieldHeight + fontSize / 2 + 1;
    if (wider || taller) State().overflows.push_back({path, text, textWidth, textHeight, fieldWidth, fieldHeight});
}

int TextAudit::FieldTextsChecked() { return static_cast<int>(State().checked.size()); }
int TextAudit::MissingGlyphCount() { return State().missingCount; }
const std::vector<TextAudit::MissingGlyphs>& TextAudit::Missing() { return State().missing; }
const std::vector<TextAudit::Overflow>& TextAudit::Overflows() { return State().overflows; }

std::vector<std::string> TextAudit::ReportLines() {
    std::vector<std::string> lines;
    for (const auto& m : State().missing) {
        std::string codes;
        for (char32_t c : m.characters) codes += fmt::format("{}U+{:04X}", codes.empty() ? "" : " ", static_cast<unsigned>(c));
        lines.push_back(fmt::format("no font draws {} in \"{}\"", codes, Shown(m.text)));
    }
    for (const auto& o : State().overflows)
        lines.push_back(fmt::format("\"{}\" overflows its field {}: {} x {} px in {} x {}", Shown(o.text), o.path,
                                    o.textWidth, o.textHeight, o.fieldWidth, o.fieldHeight));
    return lines;
}

void TextAudit::Reset() {
    const bool enabled = State().enabled;
    // This assignment also clears the enabled flag, hence the copy taken before and put back
    // after. The vectors that Missing and Overflows refer to are emptied too.
    State() = AuditState{};
    State().enabled = enabled;
}

}  // namespace plat::sdl
