/*
 * Records calls meant for a phone platform instead of making them. Construction, static calls and
 * Put all end in Record, which logs the call and appends it to one process-wide list that Calls
 * exposes and Reset empties.
 */
#include "platform/services/bridge/PlatformBridge.h"

#include "platform/engine/Debug.h"

namespace plat::services {
namespace {

std::vector<BridgeCall>& TheCalls() {
    static std::vector<BridgeCall> calls;
    return calls;
}

}  // namespace

void PlatformObject::CallStatic(const std::string& method, std::vector<BridgeValue> arguments) const {
    PlatformBridge::Record(BridgeCall{className_, method, std::move(arguments)});
}

void PlatformObject::Put(const std::string& key, const std::string& value) {
    // A repeated key replaces the stored entry, while the call list keeps both calls.
    entries_[key] = value;
    PlatformBridge::Record(BridgeCall{className_, PlatformBridge::PutName, {key, value}});
}

std::shared_ptr<PlatformObject> PlatformBridge::NewObject(const std::string& className) {
    Record(BridgeCall{className, ConstructorName, {}});
    return std::make_shared<PlatformObject>(className);
}

// This is the live list, not a copy: a later Record can move its elements, and Reset empties it.
const std::vector<BridgeCall>& PlatformBridge::Calls() { return TheCalls(); }

void PlatformBridge::Record(BridgeCall call) {
    // Logged before the move below, which empties call. The message gives the number of arguments,
    // not their values.
    plat::engine::Debug::Log("Platform bridge: " + call.ClassName + "." + call.Method + " (" +
                             std::to_string(call.Arguments.size()) + " arguments); no phone platform here");
    TheCalls().push_back(std::move(call));
}

void PlatformBridge::Reset() { TheCalls().clear(); }

}  // namespace plat::services
