/*
 * Registers a C++ class for each of the twelve component URLs listed here, so that the object
 * factory builds the binding class instead of a plain toolkit object. The CreateInstance methods
 * and the typed child lookups in the panels both depend on these registrations, so BindAll has to
 * run before any component of the package is built.
 */
#include "ui/bindings/mainview/MainViewPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/mainview/HomeTabButtonCom.h"
#include "ui/bindings/mainview/LockTabButtonCom.h"
#include "ui/bindings/mainview/MainAnimatedIconCom.h"
#include "ui/bindings/mainview/MainBannerMenuPanelCom.h"
#include "ui/bindings/mainview/MainIconButtonCom.h"
#include "ui/bindings/mainview/MainPictureCom.h"
#include "ui/bindings/mainview/MainPictureFrameCom.h"
#include "ui/bindings/mainview/MainPlainButtonCom.h"
#include "ui/bindings/mainview/MainPlayButtonCom.h"
#include "ui/bindings/mainview/MainViewPanelCom.h"
#include "ui/bindings/mainview/PicturesTabButtonCom.h"
#include "ui/bindings/mainview/ShopTabButtonCom.h"

namespace seekpix {

// Each entry passes a lambda that makes a new object per call, so components don't share an
// instance. The order of the entries is free, even between a parent and its nested children,
// because the classes are looked up when a component is built. A new binding class needs its own
// entry here.
void MainViewPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(PicturesTabButtonCom::URL,
                                                            [] { return std::make_shared<PicturesTabButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(HomeTabButtonCom::URL,
                                                            [] { return std::make_shared<HomeTabButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainPictureFrameCom::URL,
                                                            [] { return std::make_shared<MainPictureFrameCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainPictureCom::URL,
                                                            [] { return std::make_shared<MainPictureCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainPlayButtonCom::URL,
                                                            [] { return std::make_shared<MainPlayButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LockTabButtonCom::URL,
                                                            [] { return std::make_shared<LockTabButtonCom>(); });
    // This panel's four tabs are fetched as their own classes, so it also relies on the home,
    // shop, lock and pictures tab entries.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainBannerMenuPanelCom::URL,
                                                            [] { return std::make_shared<MainBannerMenuPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainIconButtonCom::URL,
                                                            [] { return std::make_shared<MainIconButtonCom>(); });
    // The home page likewise relies on the icon button, play button and picture frame entries.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainViewPanelCom::URL,
                                                            [] { return std::make_shared<MainViewPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainPlainButtonCom::URL,
                                                            [] { return std::make_shared<MainPlainButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ShopTabButtonCom::URL,
                                                            [] { return std::make_shared<ShopTabButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(MainAnimatedIconCom::URL,
                                                            [] { return std::make_shared<MainAnimatedIconCom>(); });
}

}  // namespace seekpix
