#pragma once
// Base of every asset loaded from a bundle. Assets are shared: the bundle that loaded one keeps it cached so
// that loading the same name again gives the same object, and holders keep it through shared_ptr (typed
// views such as shared_ptr<Sprite> share the asset's ownership). Unloading releases an asset's data and
// marks it unloaded; holders then see IsLoaded() false instead of a dangling object.
#include <string>

#include "platform/engine/assets/AssetKind.h"

namespace plat::engine {

// What a load asks for. Texture entries answer both Texture2D and Sprite requests.
enum class AssetRequest { Any, Text, Texture2D, Sprite, Audio, Video, Template, Font };

class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // Unique among assets for the process's life. Assets count down from -1 so that an asset's id never
    // equals that of a scene object or component, which count up from 1.
    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    AssetKind kind() const { return kind_; }
    bool IsLoaded() const { return loaded_; }

    // Releases the asset's data; afterwards IsLoaded() is false.
    void Unload();

protected:
    Asset(std::string name, AssetKind kind);
    virtual void ReleaseData() {}

private:
    int instanceId_;
    std::string name_;
    AssetKind kind_;
    bool loaded_ = true;
};

}  // namespace plat::engine
