#pragma once
// The prompt module: builds the toast on GeneralPrompt_BuildGeneralPromptMediator (a text id) and the alert
// on GeneralPrompt_BuildPublicAlearMediator, and removes each on its close event. A toast requested while
// one is shown reuses it with the new text.
#include <cstdint>
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/prompt/GeneralPromptProxy.h"

namespace seekpix {

class GeneralPromptFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "GeneralPromptFacade";

    GeneralPromptFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildGeneralPromptMediator(std::int32_t textId);
    void OnCloseGeneralPromptMediator();
    void OnBuildPublicAlearMediator();
    void OnClosePublicAlearMediator();

private:
    std::shared_ptr<GeneralPromptProxy> promptProxy_;
};

}  // namespace seekpix
