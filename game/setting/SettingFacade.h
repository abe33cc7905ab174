#pragma once
// The settings module: the settings popup, the language picker of the way in and the settings' language
// list, each built on its build event and removed on its close event, and the proxy of selectable languages.
#include <memory>

#include "core/framework/BaseFacade.h"

namespace seekpix {

class SettingViewPorxy;

class SettingFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "SettingFacade";

    SettingFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildSettingViewMediator();
    void OnCloseSettingViewMediator();
    void OnBuildLanguageMediator();
    void OnCloseLanguageViewMediator();
    void OnBuildLanguageSetMediator();
    void OnCloseLanguageSetMediator();
};

}  // namespace seekpix
