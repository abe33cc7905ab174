#pragma once
// The references between the read tables that the game relies on, checked when the tables are compiled so
// that a broken one fails the build instead of showing as a missing view, item or text at run time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tablec/TableCompiler.h"

namespace seekpix::tablec {

class TableReferenceCheck {
public:
    // Every screen controller of the game; each needs its UI panel row or it gets no view.
    static const std::vector<std::string_view>& RequiredMediatorNames();
    // Every ad placement that the game shows.
    static const std::vector<std::int32_t>& RequiredAdPlacements();
    // The goods for which the shop makes its cards.
    static const std::vector<std::int32_t>& RequiredShopGoods();
    // Every text id that a screen shows.
    static const std::vector<std::int32_t>& RequiredTextIds();

    // Every broken reference, one message each; empty when the tables are consistent.
    static std::vector<std::string> Run(const CompiledTables& tables);
};

}  // namespace seekpix::tablec
