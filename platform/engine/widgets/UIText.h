#pragma once
// A widget's text, set in the game's fonts inside the widget's rectangle by its alignment; with wrap on,
// lines break at the rectangle's width. Properties: "text", "fontSize", "color", "bold", "wrap",
// "alignment" ("Left", "Center", "Right"), "verticalAlignment" ("Top", "Middle", "Bottom").
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace plat::engine {

enum class UITextAlign { Left, Center, Right };
enum class UITextVerticalAlign { Top, Middle, Bottom };

class UIText final : public Component {
public:
    std::string text;
    int fontSize = 36;
    Color color = Color::black();
    bool bold = false;
    bool wrap = false;
    UITextAlign alignment = UITextAlign::Left;
    UITextVerticalAlign verticalAlignment = UITextVerticalAlign::Middle;

protected:
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
