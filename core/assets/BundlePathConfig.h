#pragma once
// Where bundles live and which names and paths are allowed. The game, the packer and the content generators
// all take their paths from here, so a writer and a reader can never disagree on one.
#include <optional>
#include <string>
#include <string_view>

namespace seekpix {

class BundlePathConfig {
public:
    // The manifest bundle's file name (also the name whose encryption gives its read offset), and its path
    // relative to the streaming-assets folder: the folder is followed directly by this text.
    static constexpr std::string_view ManifestBundleName = "assetmanifest.ab";
    static constexpr std::string_view ManifestBundleRelativePath = "/assetmanifest.ab";
    // The text asset inside the manifest bundle that holds the manifest.
    static constexpr std::string_view ManifestAssetName = "AssetManifest";
    // Folder prefix of the config table assets.
    static constexpr std::string_view ConfigFolder = "Assets/GameRes/Config/";

    static constexpr std::size_t MaxBundleNameLength = 128;
    static constexpr std::size_t MaxAssetPathLength = 256;

    // The streaming-assets folder ("StreamingAssets" until the app sets the one it runs from).
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string folder);

    static std::string ManifestBundlePath();
    static std::string GetConfigPath();

    // A bundle name is a plain lower-case file name: [a-z0-9] first, then [a-z0-9._-], no "..", at most
    // MaxBundleNameLength bytes. Anything else (a separator, an absolute path, a parent step) is refused, so
    // a name read from a manifest can never point outside the streaming-assets folder.
    static bool IsValidBundleName(std::string_view name);
    // The full path of a bundle file, or none for a name that IsValidBundleName refuses.
    static std::optional<std::string> BundleFilePath(std::string_view name);

    // An asset path as the game asks for it: relative, '/'-separated segments of [A-Za-z0-9._-], none empty,
    // none "." or "..", at most MaxAssetPathLength bytes.
    static bool IsValidAssetPath(std::string_view path);
    // The asset's name inside its bundle: the part of the path after its last '/'.
    static std::string_view AssetNameOf(std::string_view path);
};

}  // namespace seekpix
