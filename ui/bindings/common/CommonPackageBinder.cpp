/*
 * Ties each component URL of the shared package to a creator for its class, so that the factory
 * can make the right object both for a CreateInstance call and for a child nested in another
 * component. Each creator returns a new object with null fields, which OnConstruct fills
 * afterwards. BindAll therefore belongs before the first build from this package.
 */
#include "ui/bindings/common/CommonPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/common/ClickPanelCom.h"
#include "ui/bindings/common/CommonAnimButtonCom.h"
#include "ui/bindings/common/CommonIconButtonCom.h"
#include "ui/bindings/common/IconLoaderCom.h"
#include "ui/bindings/common/NativeAdActionButtonCom.h"
#include "ui/bindings/common/NativeAdBoxLayoutCom.h"
#include "ui/bindings/common/NativeAdMediaBoxCom.h"
#include "ui/bindings/common/NativeAdPlainLayoutCom.h"
#include "ui/bindings/common/PromptToastCom.h"
#include "ui/bindings/common/ResAddButtonCom.h"
#include "ui/bindings/common/ResCounterCom.h"

namespace seekpix {

void CommonPackageBinder::BindAll() {
    // Both native ad layouts hold their action button as this class, so it has to be registered
    // before either layout is built.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(NativeAdActionButtonCom::URL,
                                                            [] { return std::make_shared<NativeAdActionButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ResAddButtonCom::URL,
                                                            [] { return std::make_shared<ResAddButtonCom>(); });
    // The box layout nests this component and keeps it in a field of this class.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(NativeAdMediaBoxCom::URL,
                                                            [] { return std::make_shared<NativeAdMediaBoxCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ClickPanelCom::URL,
                                                            [] { return std::make_shared<ClickPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CommonIconButtonCom::URL,
                                                            [] { return std::make_shared<CommonIconButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ResCounterCom::URL,
                                                            [] { return std::make_shared<ResCounterCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(PromptToastCom::URL,
                                                            [] { return std::make_shared<PromptToastCom>(); });
    // The two layouts are separate classes under separate URLs; registering one does not cover the
    // other.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(NativeAdBoxLayoutCom::URL,
                                                            [] { return std::make_shared<NativeAdBoxLayoutCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(NativeAdPlainLayoutCom::URL,
                                                            [] { return std::make_shared<NativeAdPlainLayoutCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(IconLoaderCom::URL,
                                                            [] { return std::make_shared<IconLoaderCom>(); });
    // A class added to the package needs its own entry here; without it the factory has no creator
    // for that URL, and the cast in the class's CreateInstance cannot succeed.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(CommonAnimButtonCom::URL,
                                                            [] { return std::make_shared<CommonAnimButtonCom>(); });
}

}  // namespace seekpix
