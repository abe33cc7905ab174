/*
 * Feeds one input to the container and manifest readers in turn and traps when accepted bytes do
 * not write back identically. An engine exception counts as a refusal and ends only that round
 * trip, so bundle opening and the manifest reader still get bytes the container reader refused.
 * Defining SEEKPIX_LIBFUZZER adds the libFuzzer entry point, which forwards to the same function.
 */
#include "core/fuzz/BundleReaderFuzzTarget.h"

#include <span>
#include <vector>

#include "core/assets/ManifestCodec.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/BundleContainer.h"

namespace {

void FeedContainer(std::span<const std::uint8_t> bytes) {
    try {
        const auto entries = plat::engine::BundleContainer::Read(bytes);
        // Whatever the reader accepts the writer must reproduce byte for byte.
        if (plat::engine::BundleContainer::Write(entries) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
            __builtin_trap();
    } catch (const plat::engine::Exception&) {
    }
    // Stands outside the try block, so an exception from opening or loading escapes as a failure;
    // a refused bundle shows as a null result.
    if (auto bundle = plat::engine::AssetBundle::LoadFromMemory({bytes.begin(), bytes.end()}, "fuzz")) {
        for (const auto& name : bundle->GetAllAssetNames()) {
            bundle->LoadAsset(name);
            bundle->LoadAsset(name, plat::engine::AssetRequest::Sprite);
        }
        bundle->Unload(true);
    }
}

void FeedManifest(std::span<const std::uint8_t> bytes) {
    try {
        const auto manifest = seekpix::ManifestCodec::Read(bytes);
        if (seekpix::ManifestCodec::Write(manifest) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
            __builtin_trap();
    } catch (const plat::engine::Exception&) {
    }
}

}  // namespace

int BundleReaderFuzzTarget(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    FeedContainer(bytes);
    FeedManifest(bytes);
    return 0;
}

#ifdef SEEKPIX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return BundleReaderFuzzTarget(data, size);
}
#endif
