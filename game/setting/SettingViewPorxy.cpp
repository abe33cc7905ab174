/*
 * Builds the language options from the config table on first use and hands out the same list
 * afterwards.
 */
#include "game/setting/SettingViewPorxy.h"

namespace seekpix {

const std::vector<std::shared_ptr<LanguageItemData>>& SettingViewPorxy::GetLanguageList() {
    // An empty list counts as not built, so an empty table is read again on each call.
    if (Options.empty()) BuildOptions();
    return Options;
}

// Refills Options in place, so references from GetLanguageList see the new content; null rows are
// skipped.
void SettingViewPorxy::BuildOptions() {
    Options.clear();
    for (const auto& row : LanguageConfig::Instance().GetAll())
        if (row) Options.push_back(std::make_shared<LanguageItemData>(row));
}

}  // namespace seekpix
