/*
 * Creates the home page's view and binds its layout graphs, buttons, counter, picture frame and
 * show transition during construction.
 */
#include "ui/bindings/mainview/MainViewPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<MainViewPanelCom> MainViewPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<MainViewPanelCom>(object, "component");
}

void MainViewPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GLoader>("bg");
    m_topBar = GetChildAs<plat::toolkit::GGraph>("topBar");
    m_pictureArea = GetChildAs<plat::toolkit::GGraph>("pictureArea");
    m_guideHolder = GetChildAs<plat::toolkit::GGraph>("guideHolder");
    m_collectionButton = GetChildAs<MainIconButtonCom>("collectionButton");
    // The gold counter and setting button are fetched as plain toolkit types, so they don't depend
    // on a class registered by MainViewPackageBinder, unlike the collection button, play button
    // and picture frame.
    m_goldCounter = GetChildAs<plat::toolkit::GLabel>("goldCounter");
    m_settingButton = GetChildAs<plat::toolkit::GButton>("settingButton");
    m_titleImage = GetChildAs<plat::toolkit::GImage>("titleImage");
    m_playButton = GetChildAs<MainPlayButtonCom>("playButton");
    m_pictureFrame = GetChildAs<MainPictureFrameCom>("pictureFrame");
    m_show = GetTransition("show");
}

}  // namespace seekpix
