/*
 * Builds the conversation view through the object factory and keeps its state controller, picture
 * loaders, graphs, text and show transition in fields for the code that drives the view.
 */
#include "ui/bindings/story/ConversationPanelCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<ConversationPanelCom> ConversationPanelCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<ConversationPanelCom>(object, "component");
}

void ConversationPanelCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_state = GetController("state");
    m_bg = GetChildAs<plat::toolkit::GLoader>("bg");
    m_picture = GetChildAs<plat::toolkit::GLoader>("picture");
    m_insetGraph = GetChildAs<plat::toolkit::GGraph>("insetGraph");
    m_textArea = GetChildAs<plat::toolkit::GGraph>("textArea");
    m_videoHolder = GetChildAs<plat::toolkit::GGraph>("videoHolder");
    // Needs StoryIconButtonCom to be registered with the factory, which
    // StoryPackageBinder::BindAll does, so BindAll has to run before a panel is built.
    m_continueButton = GetChildAs<StoryIconButtonCom>("continueButton");
    m_textBg = GetChildAs<plat::toolkit::GImage>("textBg");
    m_lineText = GetChildAs<plat::toolkit::GTextField>("lineText");
    m_show = GetTransition("show");
}

}  // namespace seekpix
