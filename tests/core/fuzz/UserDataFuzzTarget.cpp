#include "core/fuzz/UserDataFuzzTarget.h"

#include <string>
#include <string_view>

#include "core/userdata/MainViewData.h"
#include "core/userdata/SettingData.h"
#include "core/userdata/UserDataJson.h"

namespace {

template <class Record>
void RoundTrip(std::string_view text) {
    using seekpix::UserDataJson;
    std::optional<Record> record;
    try {
        record = UserDataJson::FromJson<Record>(text);
    } catch (const plat::engine::FormatException&) {
        return;
    }
    if (!record) return;
    std::string written;
    try {
        written = UserDataJson::ToJson(*record);
    } catch (const plat::engine::FormatException&) {
        return;  // a number too large for a double was read as infinity; refusing to write it is right
    }
    const auto again = UserDataJson::FromJson<Record>(written);
    if (!again || UserDataJson::ToJson(*again) != written) __builtin_trap();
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
