/*
 * Maps each component URL of the package to a creator that makes a new, still unbound object of
 * the matching class. The child and controller fields are filled later, in that object's
 * OnConstruct. BindAll has to run before the first component of the package is built, because the
 * CreateInstance methods and the lookups of nested components expect these classes.
 */
#include "ui/bindings/collection/CollectionPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/collection/CollectionItemCom.h"
#include "ui/bindings/collection/CollectionPanelCom.h"
#include "ui/bindings/collection/CollectionPictureCom.h"
#include "ui/bindings/collection/DownloadPanelCom.h"
#include "ui/bindings/collection/DownloadSaveButtonCom.h"

namespace seekpix {

void CollectionPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CollectionItemCom::URL,
                                                            [] { return std::make_shared<CollectionItemCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CollectionPanelCom::URL,
                                                            [] { return std::make_shared<CollectionPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(DownloadSaveButtonCom::URL,
                                                            [] { return std::make_shared<DownloadSaveButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(DownloadPanelCom::URL,
                                                            [] { return std::make_shared<DownloadPanelCom>(); });
    // Coming after the cell that nests it does no harm, since the creators only make objects and
    // look up no children.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CollectionPictureCom::URL,
                                                            [] { return std::make_shared<CollectionPictureCom>(); });
}

}  // namespace seekpix
