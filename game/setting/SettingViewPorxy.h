#pragma once
// The settings module's data holder: the selectable languages, built from the language table in its row
// order on the first request and kept.
#include <memory>
#include <vector>

#include "game/setting/LanguageItemData.h"
#include "platform/mvc/Proxy.h"

namespace seekpix {

class SettingViewPorxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "SettingViewPorxy";

    SettingViewPorxy() : Proxy(NAME) {}

    std::vector<std::shared_ptr<LanguageItemData>> Options;

    const std::vector<std::shared_ptr<LanguageItemData>>& GetLanguageList();
    void BuildOptions();
};

}  // namespace seekpix
