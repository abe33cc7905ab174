#pragma once
// LanguageTextConfig: localized texts: one column per language, Text1 English and the fallback.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_LANGUAGE_TEXT_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(String, Text1) \
    X(String, Text2) \
    X(String, Text3) \
    X(String, Text4) \
    X(String, Text5) \
    X(String, Text6) \
    X(String, Text7) \
    X(String, Text8) \
    X(String, Text9) \
    X(String, Text10)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(LanguageTextConfig, SEEKPIX_LANGUAGE_TEXT_CONFIG_COLUMNS)
}  // namespace seekpix
