/*
 * Collects records as JSON lines in memory and appends them to a size-limited file. Write formats
 * an entry and adds it to the held text; a full buffer, Flush, FlushAll or the destructor sends
 * that text to FlushLocked. Each sink guards its state with its own mutex, and a separate registry
 * mutex guards the list of live sinks. Where both are needed, the registry's is taken first.
 */
#include "platform/services/analytics/JsonLinesSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace plat::services {
namespace {

namespace fs = std::filesystem;

struct Registry {
    std::mutex mutex;
    std::vector<JsonLinesSink*> sinks;
};

Registry& TheRegistry() {
    static Registry* const registry = new Registry();  // sinks may outlive static destruction's start
    return *registry;
}

// "2024-03-05T10:11:12.345Z"
std::string UtcStamp() {
    using namespace std::chrono;
    const auto now = plat::engine::Time::UtcNow();
    // One millisecond count supplies both parts: 1709633472345 gives 1709633472 seconds and .345.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
    return buffer;
}

bool AppendPrivately(const fs::path& path, const std::string& text) {
    // The mode applies only when this call creates the file; O_APPEND puts each write at the
    // current end.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked, so the loop continues from where it stopped.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

}  // namespace

JsonLinesSink::JsonLinesSink(std::string fileName, std::size_t maxFileBytes)
    : fileName_(std::move(fileName)), maxFileBytes_(std::max<std::size_t>(maxFileBytes, 1)) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.sinks.push_back(this);
}

JsonLinesSink::~JsonLinesSink() {
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        // Leaves the registry before the last flush, so FlushAll cannot pick up a sink that is
        // being destroyed.
        std::erase(r.sinks, this);
    }
    Flush();
}

std::string JsonLinesSink::Path() const {
    return (fs::path(plat::engine::Application::persistentDataPath()) / Folder / fileName_).string();
}

void JsonLinesSink::Write(std::string_view kind, std::string_view name, const nlohmann::ordered_json& params) {
    // The line is built before the lock is taken, so threads wait only for the append. Line breaks
    // inside strings are escaped by the dump, which keeps one entry on one line.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = UtcStamp();
    line["kind"] = kind;
    line["name"] = name;
    line["params"] = params.is_object() ? params : nlohmann::ordered_json(nullptr);
    // Replacement, not an exception, for text that is not UTF-8: a bad name must not lose the record.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    held_ += text;
    ++count_;
    if (held_.size() >= FlushBytes) FlushLocked();
}

void JsonLinesSink::Flush() {
    std::lock_guard lock(mutex_);
    FlushLocked();
}

// The caller must hold mutex_.
void JsonLinesSink::FlushLocked() {
    if (held_.empty()) return;
    const fs::path path = Path();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::permissions(path.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ec);
    const auto size = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0;
    // With a limit of 1048576, a file of 1000000 bytes and 65536 held bytes roll over, since
    // 1065536 is too many. An empty or absent file is never renamed, so a batch larger than the
    // limit is still written whole.
    if (!ec && size > 0 && size + held_.size() > maxFileBytes_) {
        fs::rename(path, path.string() + RolloverSuffix, ec);
    }
    if (!AppendPrivately(path, held_) && !failureLogged_) {
        failureLogged_ = true;
        plat::engine::Debug::LogWarning("Analytics records could not be written to " + path.string());
    }
    // Cleared after a failure too, so an unwritable folder cannot make the memory grow.
    held_.clear();
}

std::size_t JsonLinesSink::Count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

void JsonLinesSink::FlushAll() {
    std::vector<JsonLinesSink*> sinks;
    auto& r = TheRegistry();
    // Held through all the flushes: a sink's destructor waits for this mutex, so no sink in the
    // list can vanish midway.
    std::lock_guard lock(r.mutex);
    for (JsonLinesSink* sink : r.sinks) sink->Flush();
}

}  // namespace plat::services
