/*
 * Reports processor count, memory and clock speed, taken from an override if one is set and
 * otherwise from a reading of the machine that is made on first need and then kept. The frequency
 * comes from cpufreq, with /proc/cpuinfo as the fallback.
 */
#include "platform/engine/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace plat::engine {
namespace {

std::optional<DeviceFigures>& Override() {
    static std::optional<DeviceFigures> figures;
    return figures;
}

const DeviceFigures& Machine() {
    static const DeviceFigures figures = SystemInfo::ReadMachine();
    return figures;
}

// An override replaces the figures as a whole: a field left at 0 in it is reported as 0, not
// filled in from the machine.
const DeviceFigures& Current() { return Override() ? *Override() : Machine(); }

int CpufreqMegahertz() {
    namespace fs = std::filesystem;
    std::error_code ec;
    long long bestKhz = 0;
    // With the error code passed in, a directory that can't be opened gives an empty loop and a
    // result of 0, which triggers the fallback.
    for (const auto& entry : fs::directory_iterator("/sys/devices/system/cpu", ec)) {
        const std::string name = entry.path().filename().string();
        // Accepts "cpu0" or "cpu12" but not "cpufreq" or "cpuidle". The size test keeps name[3]
        // within the name.
        if (!name.starts_with("cpu") || name.size() == 3 || !std::isdigit(static_cast<unsigned char>(name[3])))
            continue;
        std::ifstream in(entry.path() / "cpufreq" / "cpuinfo_max_freq");
        long long khz = 0;
        if (in >> khz) bestKhz = std::max(bestKhz, khz);
    }
    // The kernel reports kHz, so 2400000 becomes 2400.
    return static_cast<int>(bestKhz / 1000);
}

int CpuinfoMegahertz() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    double best = 0;
    while (std::getline(in, line)) {
        if (!line.starts_with("cpu MHz")) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        try {
            // stod skips the blanks after the colon and throws on text that is no number; such a
            // line is then ignored.
            best = std::max(best, std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
        }
    }
    return static_cast<int>(best);
}

}  // namespace

DeviceFigures SystemInfo::ReadMachine() {
    DeviceFigures f;
    // sysconf returns -1 on failure, so the count falls back to 1, while memory stays 0.
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    f.processorCount = processors > 0 ? static_cast<int>(processors) : 1;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        f.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    // For memory above, widening before the multiplication avoids overflow where long has 32 bits:
    // 4194304 pages of 4096 bytes give 16384 MB.
    f.processorFrequency = CpufreqMegahertz();
    if (f.processorFrequency == 0) f.processorFrequency = CpuinfoMegahertz();
    return f;
}

int SystemInfo::processorCount() { return Current().processorCount; }
int SystemInfo::systemMemorySize() { return Current().systemMemorySize; }
int SystemInfo::processorFrequency() { return Current().processorFrequency; }
void SystemInfo::SetOverride(std::optional<DeviceFigures> figures) { Override() = figures; }

}  // namespace plat::engine
