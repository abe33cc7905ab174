/*
 * Obtains the toast from the object factory and binds its background, message text and two
 * transitions on construction; binding only stores the transitions, and playing them is left to
 * the toast's user.
 */
#include "ui/bindings/common/PromptToastCom.h"

#include "platform/toolkit/UIObjectFactory.h"

namespace seekpix {

std::shared_ptr<PromptToastCom> PromptToastCom::CreateInstance() {
    auto object = plat::toolkit::UIObjectFactory::CreateObject(PackageName, ComponentName);
    return plat::toolkit::CastObject<PromptToastCom>(object, "component");
}

void PromptToastCom::OnConstruct() {
    plat::toolkit::GComponent::OnConstruct();
    m_bg = GetChildAs<plat::toolkit::GImage>("bg");
    m_message = GetChildAs<plat::toolkit::GTextField>("message");
    m_in = GetTransition("in");
    m_out = GetTransition("out");
}

}  // namespace seekpix
