#pragma once
// The data folder of the game test program (see DataFolderEnvironment.cpp).
#include <filesystem>

namespace gametest {

const std::filesystem::path& DataFolder();
// Removes the saved records, as on a first run.
void EmptyUserData();

}  // namespace gametest
