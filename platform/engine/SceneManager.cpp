/*
 * Keeps the table of scenes and swaps the active one for a scene described in JSON. A load first
 * reads and validates the whole description, from a registered text or a file, and only then
 * builds its objects and destroys the old scene. LoadScene does this at once and throws on
 * failure; LoadSceneAsync queues a request that ProcessPendingLoads carries out in a later frame,
 * reporting through the AsyncOperation. All of them share the one SceneState.
 */
#include "platform/engine/SceneManager.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace plat::engine {
namespace {

constexpr int FirstUntitledHandle = 2;

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    // The frame count at the time of the request; ProcessPendingLoads compares it with the current
    // frame.
    std::int64_t requestedInFrame = 0;
};

struct SceneState {
    std::map<int, SceneManager::SceneRecord> records;
    int activeHandle = FirstUntitledHandle;
    int nextHandle = FirstUntitledHandle + 1;
    std::deque<PendingLoad> pending;
    // JSON text by scene name. std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> registered;

    SceneState() {
        records[SceneManager::DontDestroyOnLoadHandle] = {SceneManager::DontDestroyOnLoadName, "", true};
        records[FirstUntitledHandle] = {"", "", true};  // objects made before any scene load live here
    }
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Scene names come from game code, but they end up in a file path: a name that could leave the scene
// folder is refused rather than followed.
void CheckName(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name == "." || name == ".." || name.find('\0') != std::string_view::npos)
        throw ArgumentException("not a scene name: \"" + std::string(name) + "\"");
}

struct Description {
    nlohmann::json objects;
    std::string path;
};

// Turns a scene name into a list of validated object descriptions without touching the loaded
// scene, and throws on a bad name, a missing file or malformed content. The path stays empty for a
// registered text, and a root without "objects" gives an empty scene.
Description ReadDescription(std::string_view name) {
    CheckName(name);
    std::string text;
    std::string path;
    if (auto it = State().registered.find(name); it != State().registered.end()) {
        text = it->second;
    } else {
        path = SceneManager::ScenePath(name).string();
        std::ifstream in(path, std::ios::binary);
        if (!in) throw IOException("scene \"" + std::string(name) + "\" not found: " + path);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    // Runs on the raw text, ahead of the parser, so its check comes before any JSON tree is built.
    ObjectTemplate::CheckNesting(text, "scene \"" + std::string(name) + "\"");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FormatException("scene \"" + std::string(name) + "\" is not JSON: " + e.what());
    }
    if (!root.is_object()) throw FormatException("scene \"" + std::string(name) + "\" must be a JSON object");
    nlohmann::json objects = nlohmann::json::array();
    if (auto it = root.find("objects"); it != root.end()) {
        if (!it->is_array()) throw FormatException("scene \"" + std::string(name) + "\": \"objects\" must be a list");
        objects = *it;
    }
    // The whole list is validated before Replace builds the first object, so a fault in the last
    // one is reported with nothing yet made.
    for (const auto& o : objects)
        ObjectTemplate::Validate(o, "scene \"" + std::string(name) + "\" object \"" + ObjectTemplate::NameOf(o) + "\"");
    return {std::move(objects), std::move(path)};
}

// The new scene is built while Awake is held back, and the loaded one goes only once the build has
// succeeded: a scene file that fails half-way (a bad component property, say) leaves the loaded scene as it
// was. On success the old scene's objects are destroyed before any new object wakes, as with a plain swap.
void Replace(std::string_view name, const Description& description) {
    auto& s = State();
    const int previous = s.activeHandle;
    // A failed build does not give its handle back, so a Scene value taken during that build never
    // comes to mean a later scene.
    const int handle = s.nextHandle++;
    // Lives until the function returns or throws, and so spans both the build and the destruction
    // of the old scene.
    World::AwakeSuspension batch;
    s.records[handle] = {std::string(name), description.path, true};
    // Switched before the build, so code that asks for the active scene while objects are being
    // made gets the new one; the catch block puts it back.
    s.activeHandle = handle;
    try {
        for (const auto& o : description.objects) ObjectTemplate::Build(o, nullptr);
    } catch (...) {
        World::Get().DestroyScene(handle);
        s.records.erase(handle);
        s.activeHandle = previous;
        throw;
    }
    World::Get().DestroyScene(previous);
    // The record stays, marked as not loaded: an old Scene value still finds its name and is
    // valid, but isLoaded() is false.
    s.records[previous].loaded = false;
}

}  // namespace

Scene SceneManager::GetActiveScene() { return Scene(State().activeHandle); }
int SceneManager::ActiveSceneHandle() { return State().activeHandle; }

// The pointer survives later scene loads, since map nodes do not move; it ends when its record is
// erased after a failed build or dropped by Reset.
const SceneManager::SceneRecord* SceneManager::Record(int handle) {
    auto it = State().records.find(handle);
    return it == State().records.end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) {
    const Description description = ReadDescription(name);
    Replace(name, description);
}

// Nothing is checked here: a bad name or a missing file shows up only when the request is
// processed, as a failed operation and a logged error rather than an exception to this caller.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    State().pending.push_back({std::string(name), operation, Time::frameCount()});
    return operation;
}

// A registered text takes precedence over a file of the same name, and registering a name again
// replaces its text.
void SceneManager::RegisterSceneDescription(std::string name, std::string jsonText) {
    State().registered[std::move(name)] = std::move(jsonText);
}

std::filesystem::path SceneManager::ScenePath(std::string_view name) {
    return std::filesystem::path(Application::streamingAssetsPath()) / SceneFolder / (std::string(name) + ".json");
}

void SceneManager::ProcessPendingLoads() {
    auto& s = State();
    // At most one load runs per call, oldest first. A request made in frame 10 waits until the
    // count reaches 11, and checking the front is enough because requests are queued in frame
    // order.
    if (s.pending.empty() || s.pending.front().requestedInFrame >= Time::frameCount()) return;
    PendingLoad load = std::move(s.pending.front());
    // Removed before the work starts, so a load that fails is not tried again and requests queued
    // meanwhile simply line up behind.
    s.pending.pop_front();
    try {
        const Description description = ReadDescription(load.name);
        load.operation->SetProgress(0.9f);
        Replace(load.name, description);
        load.operation->Complete();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("scene load failed: ") + e.what());
        load.operation->Fail(e.what());
    }
}

// Handles start over, so a Scene value kept from before may compare equal to a new one. Registered
// texts and queued loads go too.
void SceneManager::Reset() { State() = SceneState{}; }

}  // namespace plat::engine
