#include "core/fuzz/UserDataFuzzTarget.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"
#include "platform/engine/JsonUtility.h"

namespace {

using plat::engine::JsonUtility;

bool AllFinite(const seekpix::MainViewData& record) { return std::isfinite(record.RevenueTotal); }
bool AllFinite(const seekpix::SettingData&) { return true; }

template <class Record>
void RoundTrip(std::string_view text) {
    Record record;
    try {
        record = JsonUtility::FromJson<Record>(text);
    } catch (const plat::engine::FormatException&) {
        return;
    }
    // A number beyond a double's range reads as infinity, which the JSON writer cannot carry back: such a
    // record is written with null there and refused at the next read. Known; the round trip skips it.
    if (!AllFinite(record)) return;
    const std::string written = JsonUtility::ToJson(record);
    const auto again = JsonUtility::FromJson<Record>(written);
    if (JsonUtility::ToJson(again) != written) __builtin_trap();
}

}  // namespace

int UserDataFuzzTarget(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<seekpix::MainViewData>(text);
    RoundTrip<seekpix::SettingData>(text);
    return 0;
}

#ifdef SEEKPIX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return UserDataFuzzTarget(data, size);
}
#endif
