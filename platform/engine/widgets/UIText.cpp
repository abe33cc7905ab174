/*
 * Reads a text widget's settings, turning alignment names into enum values and throwing
 * FormatException for a size or name it does not accept.
 */
#include "platform/engine/widgets/UIText.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonProperties.h"

namespace plat::engine {

void UIText::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "text", text);
    JsonProperties::Read(p, "fontSize", fontSize);
    // Tests the field rather than the property, so it also covers a size set before loading; both
    // 1 and 400 pass.
    if (fontSize < 1 || fontSize > 400) throw FormatException("\"fontSize\" must be from 1 to 400");
    JsonProperties::Read(p, "color", color);
    JsonProperties::Read(p, "bold", bold);
    JsonProperties::Read(p, "wrap", wrap);
    // Starts empty so that an empty result can mean "keep the current alignment". Names must match
    // in case: "left" throws.
    std::string align;
    JsonProperties::Read(p, "alignment", align);
    if (align == "Left") alignment = UITextAlign::Left;
    else if (align == "Center") alignment = UITextAlign::Center;
    else if (align == "Right") alignment = UITextAlign::Right;
    else if (!align.empty()) throw FormatException("\"alignment\" must be \"Left\", \"Center\" or \"Right\"");
    // Follows the same rule as the horizontal name: empty keeps the field, an unknown name throws.
    std::string vertical;
    JsonProperties::Read(p, "verticalAlignment", vertical);
    if (vertical == "Top") verticalAlignment = UITextVerticalAlign::Top;
    else if (vertical == "Middle") verticalAlignment = UITextVerticalAlign::Middle;
    else if (vertical == "Bottom") verticalAlignment = UITextVerticalAlign::Bottom;
    else if (!vertical.empty())
        throw FormatException("\"verticalAlignment\" must be \"Top\", \"Middle\" or \"Bottom\"");
}

}  // namespace plat::engine
