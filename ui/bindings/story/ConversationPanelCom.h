#pragma once
// Component ConversationPanel of package Panel_Story, used as view of the story conversation.
// Its controllers, children and transitions are fields, bound by name when the toolkit builds it.
#include <memory>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/bindings/story/StoryIconButtonCom.h"

namespace seekpix {

class ConversationPanelCom : public plat::toolkit::GComponent {
public:
    static constexpr const char* URL = "ui://56tsep4qjp9yw5z";
    static constexpr const char* PackageName = "Panel_Story";
    static constexpr const char* ComponentName = "ConversationPanel";

    std::shared_ptr<plat::toolkit::Controller> m_state;
    std::shared_ptr<plat::toolkit::GLoader> m_bg;
    std::shared_ptr<plat::toolkit::GLoader> m_picture;
    std::shared_ptr<plat::toolkit::GGraph> m_insetGraph;
    std::shared_ptr<plat::toolkit::GGraph> m_textArea;
    std::shared_ptr<plat::toolkit::GGraph> m_videoHolder;
    std::shared_ptr<StoryIconButtonCom> m_continueButton;
    std::shared_ptr<plat::toolkit::GImage> m_textBg;
    std::shared_ptr<plat::toolkit::GTextField> m_lineText;
    std::shared_ptr<plat::toolkit::Transition> m_show;

    // The component built by the object factory; null when it cannot be built, InvalidCastException when
    // the factory gives another class.
    static std::shared_ptr<ConversationPanelCom> CreateInstance();

    ConversationPanelCom() = default;

    void OnConstruct() override;
};

}  // namespace seekpix
