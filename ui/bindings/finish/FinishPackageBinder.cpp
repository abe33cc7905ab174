/*
 * Maps the package URL of each finish component class to a function that makes an empty instance,
 * which the toolkit then builds and has fill its own fields.
 */
#include "ui/bindings/finish/FinishPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/finish/FinishActionButtonCom.h"
#include "ui/bindings/finish/FinishDownloadButtonCom.h"
#include "ui/bindings/finish/FinishPanelCom.h"
#include "ui/bindings/finish/FinishRewardLabelCom.h"

namespace seekpix {

// Has to run before the first finish component is created; otherwise the factory does not know
// these classes, and the cast in their CreateInstance methods cannot succeed.
void FinishPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(FinishDownloadButtonCom::URL,
                                                            [] { return std::make_shared<FinishDownloadButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(FinishActionButtonCom::URL,
                                                            [] { return std::make_shared<FinishActionButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(FinishPanelCom::URL,
                                                            [] { return std::make_shared<FinishPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(FinishRewardLabelCom::URL,
                                                            [] { return std::make_shared<FinishRewardLabelCom>(); });
}

}  // namespace seekpix
