/*
 * Links the component URLs of the Panel_Setting package to the C++ classes that stand for them.
 * Each registration hands the factory a creator to use for that URL, whether the component is
 * created directly through a class's CreateInstance or arrives as a child of a panel. The casts in
 * CreateInstance and the typed child lookups in OnConstruct therefore depend on BindAll having run
 * first.
 */
#include "ui/bindings/setting/SettingPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/setting/LanguageOptionButtonCom.h"
#include "ui/bindings/setting/LanguagePickButtonCom.h"
#include "ui/bindings/setting/LanguagePickPanelCom.h"
#include "ui/bindings/setting/LanguageSetItemCom.h"
#include "ui/bindings/setting/LanguageSetPanelCom.h"
#include "ui/bindings/setting/PopupButtonCom.h"
#include "ui/bindings/setting/SettingLanguageLabelCom.h"
#include "ui/bindings/setting/SettingPanelCom.h"
#include "ui/bindings/setting/SettingSwitchButtonCom.h"
#include "ui/bindings/setting/SettingToggleRowCom.h"

namespace seekpix {

// Builds no component itself; the lambdas capture nothing and return a new object on every call,
// so instances share no fields.
void SettingPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(PopupButtonCom::URL,
                                                            [] { return std::make_shared<PopupButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LanguagePickButtonCom::URL,
                                                            [] { return std::make_shared<LanguagePickButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LanguageOptionButtonCom::URL,
                                                            [] { return std::make_shared<LanguageOptionButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LanguageSetItemCom::URL,
                                                            [] { return std::make_shared<LanguageSetItemCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(SettingLanguageLabelCom::URL,
                                                            [] { return std::make_shared<SettingLanguageLabelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LanguagePickPanelCom::URL,
                                                            [] { return std::make_shared<LanguagePickPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LanguageSetPanelCom::URL,
                                                            [] { return std::make_shared<LanguageSetPanelCom>(); });
    // SettingPanelCom is registered ahead of the toggle row and the switch it contains, so the
    // whole function has to finish before a setting panel is created; a new component class needs
    // its own entry here as well.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(SettingPanelCom::URL,
                                                            [] { return std::make_shared<SettingPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(SettingSwitchButtonCom::URL,
                                                            [] { return std::make_shared<SettingSwitchButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(SettingToggleRowCom::URL,
                                                            [] { return std::make_shared<SettingToggleRowCom>(); });
}

}  // namespace seekpix
