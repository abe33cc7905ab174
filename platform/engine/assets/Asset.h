#pragma once
// Base of every asset loaded from a bundle. Assets are shared: the bundle that loaded one keeps it cached so
// that loading the same name again gives the same object, and holders keep it through shared_ptr. Unloading
// releases an asset's data and marks it unloaded; holders then see IsLoaded() false instead of a dangling
// object.
#include <string>

namespace plat::engine {

// What a load asks for. Texture entries answer both Texture2D and Sprite requests.
enum class AssetRequest { Any, Text, Texture2D, Sprite, Audio, Video, Template };

class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // Unique among all assets of the process; never 0.
    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    bool IsLoaded() const { return loaded_; }

    // Releases the asset's data; afterwards IsLoaded() is false.
    void Unload();

protected:
    explicit Asset(std::string name);
    virtual void ReleaseData() {}

private:
    int instanceId_;
    std::string name_;
    bool loaded_ = true;
};

}  // namespace plat::engine
