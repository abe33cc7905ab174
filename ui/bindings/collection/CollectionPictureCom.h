#pragma once
// Component CollectionPicture of package Panel_Collection, used as a component of the Panel_Collection package.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class CollectionPictureCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://5lnmow97d05";
    static constexpr const char* PackageName = "Panel_Collection";
    static constexpr const char* ComponentName = "CollectionPicture";

    std::shared_ptr<plat::toolkit::GImage> m_frame;
    std::shared_ptr<plat::toolkit::GLoader> m_pictureLoader;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CollectionPictureCom> CreateInstance();

    CollectionPictureCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
