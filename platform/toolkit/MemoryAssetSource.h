/*
 * Keeps named byte blocks in a map and hands out copies of them, so a loaded asset stays unchanged
 * when its name is stored again. There is no locking here.
 */
#pragma once
// Assets held in memory by name (tests, and bundles already read by the resource layer).
#include <map>

#include "platform/toolkit/IAssetSource.h"

namespace plat::toolkit {

class MemoryAssetSource : public IAssetSource {
public:
    void Put(const std::string& assetName, std::vector<std::uint8_t> bytes) { assets_[assetName] = std::move(bytes); }
    // The text's bytes are stored with no terminator: "abc" becomes three bytes.
    void Put(const std::string& assetName, const std::string& text) {
        assets_[assetName] = std::vector<std::uint8_t>(text.begin(), text.end());
    }
    // An unknown name gives nullopt, while an asset stored with no bytes gives an empty vector.
    std::optional<std::vector<std::uint8_t>> Load(const std::string& assetName) const override {
        const auto it = assets_.find(assetName);
        if (it == assets_.end()) return std::nullopt;
        return it->second;
    }
    // Names come out in the map's sorted order, not in the order of the Put calls.
    std::vector<std::string> AssetNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : assets_) names.push_back(name);
        return names;
    }
    std::string Describe() const override { return "memory"; }

private:
    std::map<std::string, std::vector<std::uint8_t>> assets_;
};

}  // namespace plat::toolkit
