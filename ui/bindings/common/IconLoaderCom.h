#pragma once
// Component IconLoader of package Panel_Common, used as one flying coin.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class IconLoaderCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ofdh3jvra10";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "IconLoader";

    std::shared_ptr<plat::toolkit::GLoader> m_icon;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<IconLoaderCom> CreateInstance();

    IconLoaderCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
