#pragma once
// An object template: a tree of scene objects with their components, kept as the JSON it was authored in
// and instantiated into live scene objects on demand.
//
// Node shape: {"name": text, "active"?: bool, "tag"?: text, "layer"?: int,
//              "transform"?: {"position"?: [x, y(, z)], "rotation"?: [..], "scale"?: [..]},
//              "components"?: [{"type": text, ...fields of that component}], "children"?: [node, ...]}
#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class ObjectTemplate : public Asset {
public:
    static constexpr AssetRequest Request = AssetRequest::Template;
    static constexpr int MaxDepth = 64;

    ObjectTemplate(std::string name, nlohmann::json root);

    // Parses and checks a template file. Throws FormatException for bad JSON or a tree of the wrong shape.
    static nlohmann::json Parse(std::span<const std::uint8_t> bytes);

    const nlohmann::json& root() const { return root_; }

protected:
    void ReleaseData() override;

private:
    nlohmann::json root_;
};

}  // namespace plat::engine
