#pragma once
// Stand-in of the bridge to the phone's own platform classes: the game creates objects of named classes,
// calls their static methods and fills platform maps. There is no phone platform here, so the bridge
// records every call (and writes one debug line for it) and returns nothing. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace plat::services {

using BridgeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;

struct BridgeCall {
    std::string ClassName;
    std::string Method;  // "<new>" for a construction, the method's name for a call, "put" for a map entry
    std::vector<BridgeValue> Arguments;
};

// An object of a platform class, made through the bridge.
class PlatformObject {
public:
    explicit PlatformObject(std::string className) : className_(std::move(className)) {}
    const std::string& ClassName() const { return className_; }
    // Calls a static method of the object's class.
    void CallStatic(const std::string& method, std::vector<BridgeValue> arguments = {}) const;
    // A map object's put (the object is a platform map).
    void Put(const std::string& key, const std::string& value);
    const std::map<std::string, std::string>& Entries() const { return entries_; }

private:
    std::string className_;
    std::map<std::string, std::string> entries_;
};

class PlatformBridge {
public:
    static constexpr const char* ConstructorName = "<new>";
    static constexpr const char* PutName = "put";

    static std::shared_ptr<PlatformObject> NewObject(const std::string& className);
    static const std::vector<BridgeCall>& Calls();
    static void Record(BridgeCall call);
    static void Reset();
};

}  // namespace plat::services
