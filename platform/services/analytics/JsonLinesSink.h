#pragma once
// A record of what one analytics stand-in received: one JSON object per line ({"time", "kind", "name",
// "params"}) in a file under the data folder's "analytics" folder, which only the player may read. Lines
// are kept in memory and written when the app pauses or quits (Flush), or once the memory holds
// FlushBytes; the file is bounded: when a write would take it past its size limit, it becomes "<file>.1"
// (replacing the older one) and a new file starts. Nothing leaves the machine. Any thread (the crash
// reporter hears the engine log from any thread).
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace plat::services {

class JsonLinesSink {
public:
    static constexpr std::size_t DefaultMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t FlushBytes = 64 * 1024;
    static constexpr const char* Folder = "analytics";
    static constexpr const char* RolloverSuffix = ".1";

    // fileName lies in the analytics folder of the data folder.
    explicit JsonLinesSink(std::string fileName, std::size_t maxFileBytes = DefaultMaxFileBytes);
    ~JsonLinesSink();
    JsonLinesSink(const JsonLinesSink&) = delete;
    JsonLinesSink& operator=(const JsonLinesSink&) = delete;

    // Records one entry stamped with the engine's UTC clock. params is an object (its members keep their order), or null for none.
    void Write(std::string_view kind, std::string_view name, const nlohmann::ordered_json& params);
    // Writes what is held to the file; a failure is logged (once per run) and the lines are dropped.
    void Flush();
    std::string Path() const;
    // Entries written since the sink was made (held ones included).
    std::size_t Count() const;

    // Flushes every live sink (on pause and quit).
    static void FlushAll();

private:
    void FlushLocked();

    std::string fileName_;
    std::size_t maxFileBytes_;
    mutable std::mutex mutex_;
    std::string held_;
    std::size_t count_ = 0;
    bool failureLogged_ = false;
};

}  // namespace plat::services
