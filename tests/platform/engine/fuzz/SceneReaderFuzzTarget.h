#pragma once
#include <cstddef>
#include <cstdint>

// The scene and object template readers' fuzz target: the same text is read as an object template, which is
// instantiated into the active scene when accepted, and loaded as a scene file. Each reader must accept the
// text or refuse it with FormatException, and a refused instantiation must leave no object behind; any other
// exception escaping, or a memory fault under the sanitizers, is a fault.
int SceneReaderFuzzTarget(const std::uint8_t* data, std::size_t size);
