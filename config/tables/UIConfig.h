#pragma once
// UIConfig: UI panels: one row per screen controller, keyed by the UI manager on Name.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_UICONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(String, Name) \
    X(Int, Layer) \
    X(Int, WindowType) \
    X(Int, ShowMode) \
    X(String, Package) \
    X(String, Component) \
    X(Bool, Batching) \
    X(Int, DestroyMode)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(UIConfig, SEEKPIX_UICONFIG_COLUMNS)
}  // namespace seekpix
