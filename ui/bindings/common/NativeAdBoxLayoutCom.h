#pragma once
// Component NativeAdBoxLayout of package Panel_Common, used as a component of the Panel_Common package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GLoader3D.h"
#include "platform/toolkit/GTextField.h"
#include "ui/bindings/common/NativeAdActionButtonCom.h"
#include "ui/bindings/common/NativeAdMediaBoxCom.h"

namespace seekpix {

class NativeAdBoxLayoutCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://ofdh3jvra08";
    static constexpr const char* PackageName = "Panel_Common";
    static constexpr const char* ComponentName = "NativeAdBoxLayout";

    std::shared_ptr<plat::toolkit::Controller> m_StateController;
    std::shared_ptr<plat::toolkit::GGraph> m_Holder;
    std::shared_ptr<plat::toolkit::GLoader> m_IconLoader;
    std::shared_ptr<NativeAdMediaBoxCom> m_MediaBox;
    std::shared_ptr<plat::toolkit::GLoader> m_ImageLoader;
    std::shared_ptr<NativeAdActionButtonCom> m_ActionButton;
    std::shared_ptr<plat::toolkit::GTextField> m_TitleText;
    std::shared_ptr<plat::toolkit::GTextField> m_ExtraText;
    std::shared_ptr<plat::toolkit::GTextField> m_BodyText;
    std::shared_ptr<plat::toolkit::GImage> m_AdBadge;
    std::shared_ptr<plat::toolkit::GGraph> m_ClickCover;
    std::shared_ptr<plat::toolkit::GLoader3D> m_Spinner;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<NativeAdBoxLayoutCom> CreateInstance();

    NativeAdBoxLayoutCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
