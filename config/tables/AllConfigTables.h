/*
 * Gathers the table headers and names three groups of tables as compile-time type lists: those the
 * game reads, those the editor preloads, and the full set. The lists hold types only, so naming a
 * table here opens no file; a table's rows are read when a visitor calls its Instance() or Load().
 * A table that appears in several lists is the same class in each, so its single instance is
 * shared and Instance() does not load it again for a second list.
 */
#pragma once
// Every config table, for code that works on all of them (the table compiler, tests, benchmarks).

#include <cstddef>

#include "config/tables/ADConfig.h"
#include "config/tables/BeautyConfig.h"
#include "config/tables/LanguageTextConfig.h"
#include "config/tables/LevelItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/LevelConfig.h"
#include "config/tables/UIConfig.h"
#include "config/tables/ShopConfig.h"
#include "config/tables/StoryConfig.h"
#include "config/tables/ExtraConfig01.h"
#include "config/tables/ExtraConfig02.h"
#include "config/tables/ExtraConfig03.h"
#include "config/tables/ExtraConfig04.h"
#include "config/tables/ExtraConfig05.h"
#include "config/tables/ExtraConfig06.h"
#include "config/tables/ExtraConfig07.h"
#include "config/tables/ExtraConfig08.h"
#include "config/tables/ExtraConfig09.h"
#include "config/tables/ExtraConfig10.h"
#include "config/tables/ExtraConfig11.h"
#include "config/tables/ExtraConfig12.h"
#include "config/tables/ExtraConfig13.h"
#include "config/tables/ExtraConfig14.h"
#include "config/tables/ExtraConfig15.h"
#include "config/tables/ExtraConfig16.h"
#include "config/tables/ExtraConfig17.h"
#include "config/tables/ExtraConfig18.h"
#include "config/tables/ExtraConfig19.h"
#include "config/tables/ExtraConfig20.h"
#include "config/tables/ExtraConfig21.h"
#include "config/tables/ExtraConfig22.h"
#include "config/tables/ExtraConfig23.h"
#include "config/tables/ExtraConfig24.h"
#include "config/tables/ExtraConfig25.h"
#include "config/tables/ExtraConfig26.h"
#include "config/tables/ExtraConfig27.h"
#include "config/tables/ExtraConfig28.h"
#include "config/tables/ExtraConfig29.h"
#include "config/tables/ExtraConfig30.h"
#include "config/tables/ExtraConfig31.h"
#include "config/tables/ExtraConfig32.h"
#include "config/tables/ExtraConfig33.h"
#include "config/tables/ExtraConfig34.h"
#include "config/tables/ExtraConfig35.h"

namespace seekpix {

// A list carries its tables as template arguments and has no data of its own. ForEach hands the
// visitor a type rather than a value, so the visitor needs a templated call operator without
// parameters, such as the lambda []<class Table>() { Table::Instance(); }. The comma fold runs the
// calls from left to right on the same visitor object, which can therefore gather state; return
// values are dropped, an exception ends the walk at that table, and an empty list makes no call.
template <class... Tables>
struct ConfigTableList {
    // Calls visitor.template operator()<Table>() for each table, in list order.
    template <class Visitor>
    static void ForEach(Visitor&& visitor) {
        (visitor.template operator()<Tables>(), ...);
    }
    // A compile-time constant, usable as an array size: 9 for ReadConfigTables, and 10 for
    // PreloadConfigTables, which adds ExtraConfig12.
    static constexpr std::size_t Count = sizeof...(Tables);
    // F<Tables...>, for types built over every table of the list.
    template <template <class...> class F>
    using Apply = F<Tables...>;
};

// The nine tables the game reads.
using ReadConfigTables = ConfigTableList<ADConfig, BeautyConfig, LanguageTextConfig, LevelItemConfig, LanguageConfig,
                                         LevelConfig, UIConfig, ShopConfig, StoryConfig>;

// The tables of the level editor's preload, in its order.
using PreloadConfigTables = ConfigTableList<ADConfig, BeautyConfig, LanguageTextConfig, ExtraConfig12, LevelItemConfig,
                                            LanguageConfig, LevelConfig, UIConfig, ShopConfig, StoryConfig>;

using AllConfigTables = ConfigTableList<
    ADConfig,
    BeautyConfig,
    LanguageTextConfig,
    LevelItemConfig,
    LanguageConfig,
    LevelConfig,
    UIConfig,
    ShopConfig,
    StoryConfig,
    ExtraConfig01,
    ExtraConfig02,
    ExtraConfig03,
    ExtraConfig04,
    ExtraConfig05,
    ExtraConfig06,
    ExtraConfig07,
    ExtraConfig08,
    ExtraConfig09,
    ExtraConfig10,
    ExtraConfig11,
    ExtraConfig12,
    ExtraConfig13,
    ExtraConfig14,
    ExtraConfig15,
    ExtraConfig16,
    ExtraConfig17,
    ExtraConfig18,
    ExtraConfig19,
    ExtraConfig20,
    ExtraConfig21,
    ExtraConfig22,
    ExtraConfig23,
    ExtraConfig24,
    ExtraConfig25,
    ExtraConfig26,
    ExtraConfig27,
    ExtraConfig28,
    ExtraConfig29,
    ExtraConfig30,
    ExtraConfig31,
    ExtraConfig32,
    ExtraConfig33,
    ExtraConfig34,
    ExtraConfig35>;
// The 9 named tables plus ExtraConfig01 to ExtraConfig35 make 44. Adding or removing a table means
// changing its include, its list entry and this number together; only the number is compared, not
// the order or which tables are present.
static_assert(AllConfigTables::Count == 44);

}  // namespace seekpix
