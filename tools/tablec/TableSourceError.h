#pragma once
// A table source that cannot be compiled: the message names the file, the line and the column.
#include <stdexcept>
#include <string>

namespace seekpix::tablec {

class TableSourceError : public std::runtime_error {
public:
    explicit TableSourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace seekpix::tablec
