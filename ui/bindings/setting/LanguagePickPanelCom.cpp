/*
 * Creates the LanguagePickPanel component and binds its language list, confirm button, texts,
 * graphs and show transition during construction.
 */
#include "ui/bindings/setting/LanguagePickPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<LanguagePickPanelCom> LanguagePickPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<LanguagePickPanelCom>(object, "component");
}

void LanguagePickPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GGraph>("bg");
    m_logo = GetChildAs<plat::toolkit::GLoader>("logo");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    // Needs LanguagePickButtonCom registered for its URL before the panel is built, while the ad
    // area below is fetched as a plain component.
    m_confirmButton = GetChildAs<LanguagePickButtonCom>("confirmButton");
    m_languageList = GetChildAs<plat::toolkit::GList>("languageList");
    m_adArea = GetChildAs<plat::toolkit::GComponent>("adArea");
    m_show = GetTransition("show");
}

}  // namespace seekpix
