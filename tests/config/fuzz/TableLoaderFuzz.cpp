// Fuzz target of the config table loader: the bytes are one table file, served through the config file
// seam and loaded by tables of every column type. Bad input must end in one of the config errors; anything
// else (a crash, a sanitizer report, another exception, a huge allocation) is a fault.
#include <cstddef>
#include <cstdint>

#include "config/ConfigFileSource.h"
#include "config/tables/AllConfigTables.h"
#include "platform/engine/Exceptions.h"

namespace {

template <class Table>
void LoadOnce() {
    try {
        Table table;
        table.Load();
        for (const auto& row : table.GetAll()) {
            if (table.Get(row->Id) == nullptr) __builtin_trap();  // every enumerated row is found by its id
        }
    } catch (const plat::engine::Exception&) {
        // end of data, overflow, format, argument: the errors a bad table file may give
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const seekpix::ConfigFileSource::Bytes bytes(data, data + size);
    seekpix::ConfigFileSource::SetLoader([&bytes](const std::string&) { return std::optional(bytes); });
    // A bool and texts (UIConfig), int lists (LevelConfig), floats and string lists (ExtraConfig13).
    LoadOnce<seekpix::UIConfig>();
    LoadOnce<seekpix::LevelConfig>();
    LoadOnce<seekpix::ExtraConfig13>();
    seekpix::ConfigFileSource::SetLoader(nullptr);
    return 0;
}
