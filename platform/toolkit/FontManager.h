#pragma once
// The font registry: fonts by name, and aliases that name a registered font under another name (a text
// field naming the alias uses that font).
#include <map>
#include <memory>
#include <string>

namespace plat::toolkit {

class IAssetSource;

struct BaseFont {
    std::string name;
    std::string assetName;  // font file in its source (empty for fonts the backend provides by name)
    std::shared_ptr<const IAssetSource> source;
};

class FontManager {
public:
    // Registers the font under the alias (its own name when the alias is empty), replacing an earlier one.
    static void RegisterFont(std::shared_ptr<BaseFont> font, const std::string& alias = {});
    static void UnregisterFont(const std::string& alias);
    // The font of that name or alias. An unknown name gives a font of that name without a file, which the
    // text backend looks up among the system's fonts.
    static std::shared_ptr<BaseFont> GetFont(const std::string& name);
    static bool Has(const std::string& name);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<BaseFont>>& Registry();
};

}  // namespace plat::toolkit
