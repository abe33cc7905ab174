/*
 * Ties the two component URLs of the package to their C++ classes. It has to run before either
 * class's CreateInstance, whose cast expects the factory to build the registered class.
 */
#include "ui/bindings/loading/LoadingPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/loading/LoadingOverlayCom.h"
#include "ui/bindings/loading/LoadingPanelCom.h"

namespace seekpix {

void LoadingPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LoadingPanelCom::URL,
                                                            [] { return std::make_shared<LoadingPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LoadingOverlayCom::URL,
                                                            [] { return std::make_shared<LoadingOverlayCom>(); });
}

}  // namespace seekpix
