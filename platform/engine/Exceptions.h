#pragma once
// The small family of exceptions that the game and the platform layer throw. Every engine callback boundary
// catches what escapes and reports it to the engine log as kind "Exception".
#include <stdexcept>
#include <string>

namespace plat::engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

#define PLAT_ENGINE_EXCEPTION(Name)                                                   \
    class Name : public Exception {                                                   \
    public:                                                                           \
        explicit Name(const std::string& message) : Exception(message) {}             \
    };

PLAT_ENGINE_EXCEPTION(EndOfDataException)         // read past the end of a buffer or stream
PLAT_ENGINE_EXCEPTION(OverflowException)          // a value does not fit its target type
PLAT_ENGINE_EXCEPTION(FormatException)            // text or data that does not parse
PLAT_ENGINE_EXCEPTION(InvalidDataException)       // well-formed bytes with impossible content
PLAT_ENGINE_EXCEPTION(ArgumentException)          // a caller passed an unusable argument
PLAT_ENGINE_EXCEPTION(ArgumentOutOfRangeException)
PLAT_ENGINE_EXCEPTION(ArgumentNullException)
PLAT_ENGINE_EXCEPTION(InvalidCastException)       // a value or object of the wrong kind
PLAT_ENGINE_EXCEPTION(DuplicateKeyException)      // a key added twice
PLAT_ENGINE_EXCEPTION(KeyNotFoundException)
PLAT_ENGINE_EXCEPTION(InvalidStateException)      // an operation not allowed in the current state
PLAT_ENGINE_EXCEPTION(NotSupportedException)
PLAT_ENGINE_EXCEPTION(IOException)                // a file could not be read or written

#undef PLAT_ENGINE_EXCEPTION

}  // namespace plat::engine
