/*
 * Creates the language list popup's view by package and component name, then binds its background
 * pieces, close button, title, list and show transition.
 */
#include "ui/bindings/setting/LanguageSetPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LanguageSetPanelCom> LanguageSetPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LanguageSetPanelCom>(object, "component");
}

void LanguageSetPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    m_panelBg = GetChildAs<plat::toolkit::GImage>("panelBg");
    // The close button is a nested component with its own class, so PopupButtonCom must be
    // registered with the factory before the panel is built.
    m_closeButton = GetChildAs<PopupButtonCom>("closeButton");
    m_titleBg = GetChildAs<plat::toolkit::GImage>("titleBg");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    m_languageList = GetChildAs<plat::toolkit::GList>("languageList");
    m_show = GetTransition("show");
}

}  // namespace seekpix
