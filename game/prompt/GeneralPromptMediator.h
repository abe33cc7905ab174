#pragma once
// The toast: a localized text, centred on the UI root, that comes in with one transition, stays 1.2 s, goes
// out with another and closes itself. Showing it again while it is up replaces the text at once and starts
// the in-transition and the wait over.
#include <cstdint>
#include <memory>

#include "game/prompt/GeneralPromptProxy.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class GeneralPromptMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "GeneralPromptMediator";
    // The view's children and transitions, by name.
    static constexpr const char* BackgroundName = "background";
    static constexpr const char* MessageTextName = "messageText";
    static constexpr const char* InTransitionName = "inTransition";
    static constexpr const char* OutTransitionName = "outTransition";

    GeneralPromptMediator();

    // Sets the text and opens the toast; nothing calls it (the facade sets the text id and opens).
    void Show(std::int32_t id);

    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    void CancelShowTimer();
    void OnInTransitionDone();
    void OnShowTimeout();
    void OnOutTransitionDone();

    std::int32_t TextId() const { return textId_; }
    void SetTextId(std::int32_t id) { textId_ = id; }

private:
    float showTime_ = 0;
    std::shared_ptr<plat::toolkit::GImage> background_;
    std::shared_ptr<plat::toolkit::GTextField> messageText_;
    int showTimerId_ = 0;
    std::shared_ptr<plat::toolkit::Transition> inTransition_;
    std::shared_ptr<plat::toolkit::Transition> outTransition_;
    std::shared_ptr<GeneralPromptProxy> promptProxy_;
    std::int32_t textId_ = 0;
};

}  // namespace seekpix
