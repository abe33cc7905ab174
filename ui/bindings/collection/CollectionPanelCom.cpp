/*
 * Obtains the collection page from the object factory and, on construction, caches the controller
 * and children that the page's users reach through its fields.
 */
#include "ui/bindings/collection/CollectionPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<CollectionPanelCom> CollectionPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<CollectionPanelCom>(object, "component");
}

void CollectionPanelCom::OnConstruct() {
    // The base class does its own construction first, before the lookups by name. Until this
    // method has run, the fields below are all null, as in a directly constructed object.
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GLoader>("bg");
    m_topBar = GetChildAs<plat::toolkit::GGraph>("topBar");
    m_listArea = GetChildAs<plat::toolkit::GGraph>("listArea");
    m_backButton = GetChildAs<plat::toolkit::GButton>("backButton");
    m_titleText = GetChildAs<plat::toolkit::GTextField>("titleText");
    m_settingButton = GetChildAs<plat::toolkit::GButton>("settingButton");
    m_goldCounter = GetChildAs<plat::toolkit::GLabel>("goldCounter");
    m_hintCounter = GetChildAs<plat::toolkit::GLabel>("hintCounter");
    m_gallery = GetChildAs<plat::toolkit::GList>("gallery");
}

}  // namespace seekpix
