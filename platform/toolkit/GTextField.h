#pragma once
// Plain text in one font, size and colour, aligned inside the object's box; "\n" breaks lines. The typing
// effect may show only the first characters of the text (visibleCharacters).
#include <string>

#include "platform/toolkit/GObject.h"
#include "platform/toolkit/TextFormat.h"

namespace plat::toolkit {

class GTextField : public GObject {
public:
    ObjectKind kind() const override { return ObjectKind::TextField; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    TextFormat format;
    bool singleLine = false;
    // Long lines break at the box's width (a single-line field never breaks).
    bool wordWrap = false;

    // Number of characters (code points) drawn; -1 draws all of them.
    int visibleCharacters() const { return visibleCharacters_; }
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }
    // The text as it is to be drawn: the visible characters, without line breaks when single-line.
    std::string displayText() const;
    // Code points in the text.
    int characterCount() const;

private:
    std::string text_;
    int visibleCharacters_ = -1;
};

}  // namespace plat::toolkit
