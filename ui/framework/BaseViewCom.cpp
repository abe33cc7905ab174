/*
 * Runs a sub-view's hooks in a fixed order: Init stores the component, then calls OnInit and Bind,
 * and Dispose calls OnDispose before Unbind.
 */
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

void BaseViewCom::Init(std::shared_ptr<plat::toolkit::GComponent> component, const std::string& viewName) {
    view = std::move(component);
    name = viewName;
    OnInit();
    Bind();
    isInited = true;
    // Refresh calls made from OnInit or Bind only set the flag, so they merge into this single
    // OnRefresh.
    if (refreshPending) OnRefresh();
}

void BaseViewCom::Refresh() {
    refreshPending = true;
    if (isInited) OnRefresh();
}

void BaseViewCom::Dispose() {
    OnDispose();
    Unbind();
}

void BaseViewCom::SetVisible(bool visible) {
    if (view && view->visible() != visible) view->SetVisible(visible);
}

const char* BaseViewCom::GetResourceIcon(int resourceId) {
    switch (resourceId) {
        case 4010002: return PromptIconURL;
        case 4010001: return GoldIconURL;
        default: return nullptr;
    }
}

}  // namespace seekpix
