#pragma once
// What the renderer could not show as the texts ask: characters that no font of the set draws (the Latin font
// then draws its missing-glyph box), and texts of UI text fields wider or taller than their field. Each text
// is noted once, however often it is drawn, so that a run can close with what its screens got wrong: in every
// language each screen must show every character and keep each text inside its field. It notes nothing until
// it is enabled (the headless runs enable it), so a window's frames pay nothing for it. Main thread only.
#include <string>
#include <vector>

namespace plat::sdl {

class TextAudit {
public:
    struct MissingGlyphs {
        std::string text;
        std::vector<char32_t> characters;
    };
    // Sizes in the pixels the text was drawn at.
    struct Overflow {
        std::string path;  // the field's object names from its top ancestor, '/' between them
        std::string text;
        int textWidth = 0, textHeight = 0;
        int fieldWidth = 0, fieldHeight = 0;
    };

    static void SetEnabled(bool enabled);
    static bool Enabled();

    // A line of a text was laid out with these characters that no font has; nothing is noted when none.
    static void NoteMissingGlyphs(const std::string& text, const std::vector<char32_t>& characters);
    // A UI text field's text was drawn at that size in a field of that size; noted when it does not fit: wider
    // than the field, or taller by more than half the font's size (the line's room above and below the glyphs
    // may pass the field's edges, a line more may not).
    static void NoteFieldText(const std::string& path, const std::string& text, int fontSize, int textWidth,
                              int textHeight, int fieldWidth, int fieldHeight);

    static int FieldTextsChecked();
    static int MissingGlyphCount();
    static const std::vector<MissingGlyphs>& Missing();
    static const std::vector<Overflow>& Overflows();
    // One line per problem, for the closing report.
    static std::vector<std::string> ReportLines();
    // Forgets everything noted; leaves the audit enabled or not.
    static void Reset();
};

}  // namespace plat::sdl
