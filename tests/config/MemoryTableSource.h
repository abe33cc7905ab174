/*
 * While an object lives, table loads find their bytes in its map, keyed by the path that
 * ConfigLoader derives from the table name.
 */
#pragma once
// Serves table files from memory through the config file seam, and records every path asked for.
#include <map>
#include <string>
#include <vector>

#include "config/ConfigFileSource.h"
#include "config/ConfigLoader.h"

namespace seekpix::test {

class MemoryTableSource {
public:
    MemoryTableSource() {
        ConfigFileSource::SetLoader([this](const std::string& path) -> std::optional<ConfigFileSource::Bytes> {
            // Recorded before the lookup, so requests for absent files count too.
            requested.push_back(path);
            const auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
    // The loader holds this object's address, so it must not outlive it; copying is deleted
    // because a copy's destructor would also clear the loader.
    ~MemoryTableSource() { ConfigFileSource::SetLoader(nullptr); }
    MemoryTableSource(const MemoryTableSource&) = delete;
    MemoryTableSource& operator=(const MemoryTableSource&) = delete;

    void Put(std::string_view table, ConfigFileSource::Bytes bytes) { files[ConfigLoader::TablePath(table)] = std::move(bytes); }
    void Remove(std::string_view table) { files.erase(ConfigLoader::TablePath(table)); }

    std::map<std::string, ConfigFileSource::Bytes> files;
    std::vector<std::string> requested;
};

}  // namespace seekpix::test
