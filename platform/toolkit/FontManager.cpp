/*
 * Keeps one process-wide map from name or alias to a shared font, which the other functions read
 * and change.
 */
#include "platform/toolkit/FontManager.h"

namespace plat::toolkit {

std::map<std::string, std::shared_ptr<BaseFont>>& FontManager::Registry() {
    // Built on first use, so it is ready whichever caller comes first.
    static std::map<std::string, std::shared_ptr<BaseFont>> fonts;
    return fonts;
}

void FontManager::RegisterFont(std::shared_ptr<BaseFont> font, const std::string& alias) {
    if (!font) return;
    // The key is taken before the move below, which leaves `font` null.
    const std::string key = alias.empty() ? font->name : alias;
    Registry()[key] = std::move(font);
}

void FontManager::UnregisterFont(const std::string& alias) { Registry().erase(alias); }

std::shared_ptr<BaseFont> FontManager::GetFont(const std::string& name) {
    const auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    // This placeholder is not registered: Has stays false for the name, and each such call makes a
    // new object.
    auto font = std::make_shared<BaseFont>();
    font->name = name;
    return font;
}

bool FontManager::Has(const std::string& name) { return Registry().count(name) > 0; }

void FontManager::Clear() { Registry().clear(); }

}  // namespace plat::toolkit
