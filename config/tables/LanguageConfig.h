#pragma once
// LanguageConfig: selectable languages, in the order the pickers list them.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_LANGUAGE_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(String, Name) \
    X(String, Icon) \
    X(Int, LanguageCode) \
    X(String, Label)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(LanguageConfig, SEEKPIX_LANGUAGE_CONFIG_COLUMNS)
}  // namespace seekpix
