/*
 * Feeds one text to the template reader and then to the scene reader, on an engine reset
 * beforehand. FormatException counts as a proper refusal, while a broken expectation traps, which
 * stops the process where no handler can swallow it.
 */
#include "platform/engine/fuzz/SceneReaderFuzzTarget.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

namespace {

constexpr const char* FuzzSceneName = "Fuzz";

void FeedTemplate(std::string_view text) {
    using namespace plat::engine;
    std::optional<ObjectTemplate> objectTemplate;
    try {
        objectTemplate = ObjectTemplate::Parse(text);
    } catch (const FormatException&) {
        return;
    }
    // Counted after parsing, so only what Instantiate creates can change the balance.
    const auto before = EngineObject::LiveCount();
    try {
        Ref<SceneObject> copy = objectTemplate->Instantiate();
        if (!copy) __builtin_trap();
        // Destroyed at once, so an accepted copy must also bring the count back to where it was.
        SceneObject::DestroyImmediate(copy.get());
    } catch (const FormatException&) {
    }
    if (EngineObject::LiveCount() != before) __builtin_trap();  // a half-built copy left behind
}

void FeedScene(std::string_view text) {
    using namespace plat::engine;
    SceneManager::RegisterSceneDescription(FuzzSceneName, std::string(text));
    try {
        SceneManager::LoadScene(FuzzSceneName);
        // Reached only when the load was accepted; after a refusal the active scene is not
        // checked.
        if (SceneManager::GetActiveScene().name() != FuzzSceneName) __builtin_trap();
    } catch (const FormatException&) {
    }
}

}  // namespace

int SceneReaderFuzzTarget(const std::uint8_t* data, std::size_t size) {
    // Every input starts from an empty engine, so that a finding replays on its own.
    plat::engine::Engine::Reset();
    // A null pointer with size 0 is a valid empty view.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FeedTemplate(text);
    FeedScene(text);
    return 0;
}

#ifdef SEEKPIX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return SceneReaderFuzzTarget(data, size);
}
#endif
