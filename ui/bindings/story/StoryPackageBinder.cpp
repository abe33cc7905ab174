/*
 * Gives the object factory a creator for each story component, keyed by the component's URL. Each
 * creator returns an object with empty fields, which its OnConstruct fills later. BindAll has to
 * run before those components are created.
 */
#include "ui/bindings/story/StoryPackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/story/ConversationPanelCom.h"
#include "ui/bindings/story/StoryIconButtonCom.h"

namespace seekpix {

void StoryPackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(StoryIconButtonCom::URL,
                                                            [] { return std::make_shared<StoryIconButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ConversationPanelCom::URL,
                                                            [] { return std::make_shared<ConversationPanelCom>(); });
}

}  // namespace seekpix
