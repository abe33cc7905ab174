#pragma once
// Component CollectionItem of package Panel_Collection, used as one gallery cell.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "ui/bindings/collection/CollectionPictureCom.h"

namespace seekpix {

class CollectionItemCom : public plat::toolkit::GButton {
public:
    static constexpr const char* URL = "ui://5lnmow97d01";
    static constexpr const char* PackageName = "Panel_Collection";
    static constexpr const char* ComponentName = "CollectionItem";

    std::shared_ptr<plat::toolkit::Controller> m_button;
    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GImage> m_frame;
    std::shared_ptr<CollectionPictureCom> m_picture;
    std::shared_ptr<plat::toolkit::GImage> m_savedMark;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<CollectionItemCom> CreateInstance();

    CollectionItemCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
