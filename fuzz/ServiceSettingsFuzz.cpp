// Fuzz target of the service settings file: the bytes are services.json in the data folder, read as the
// services read it. Whatever the bytes, reading must not fail, the test ad network's behaviour must stay in
// its ranges, and no log line may carry any of the file's text (its values may be secrets): a file that
// cannot be used is reported by its path alone.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ads/TestAdNetworkSettings.h"

namespace {

namespace fs = std::filesystem;
using plat::services::ServiceSettings;
using plat::services::TestAdNetworkSettings;

std::vector<std::string>& Logged() {
    static std::vector<std::string> lines;
    return lines;
}

void SetUpOnce() {
    static const bool done = [] {
        const std::string pattern = fuzzrun::ScratchFolder().string();
        plat::engine::Application::SetPersistentDataPath(pattern);
        plat::engine::Application::SetStreamingAssetsPath(pattern + "/no-content");
        plat::engine::Debug::SetConsoleEcho(false);
        plat::engine::Debug::AddLogMessageReceivedThreaded(
            [](const std::string& message, const std::string&, plat::engine::LogType) { Logged().push_back(message); });
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    {
        std::ofstream out(ServiceSettings::DataFolderPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Logged().clear();
    const auto settings = ServiceSettings::Load();
    if (!settings.is_object()) __builtin_trap();
    const auto network = TestAdNetworkSettings::From(settings);
    if (!(network.LatencySeconds >= 0) || !(network.FillProbability >= 0 && network.FillProbability <= 1) ||
        !(network.MaxEcpm >= network.MinEcpm) || !(network.MinEcpm >= 0) || !(network.RewardSeconds >= 0) ||
        !(network.InterstitialCloseAfterSeconds >= 0))
        __builtin_trap();
    plat::services::AdFormat format{};
    for (const auto& [f, unit] : network.Units)
        if (!network.FormatOfUnit(unit, format)) __builtin_trap();
    const std::string path = ServiceSettings::DataFolderPath();
    for (std::string line : Logged()) {
        // The one report there is names the file and says it is not used, nothing of its text.
        const auto at = line.find(path);
        if (at == std::string::npos) __builtin_trap();
        line.erase(at, path.size());
        if (line != "The service settings file  is not a JSON object; it is not used" &&
            line != "The service settings file  cannot be read; it is not used")
            __builtin_trap();
    }
    return 0;
}
