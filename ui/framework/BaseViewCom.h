#pragma once
// Base of the sub-view controllers bound to one UI component: bind once, refresh any number of times,
// dispose. A refresh asked for before Init runs once Init has bound the component.
#include <memory>
#include <string>

#include "platform/toolkit/GComponent.h"

namespace seekpix {

class BaseViewCom {
public:
    // Icon addresses of the resources that have icons.
    static constexpr const char* GoldIconURL = "ui://Panel_Common/IconGold";
    static constexpr const char* PromptIconURL = "ui://Panel_Common/IconHint";

    virtual ~BaseViewCom() = default;

protected:
    std::shared_ptr<plat::toolkit::GComponent> view;
    std::string name;
    bool isInited = false;
    bool refreshPending = false;

    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void Bind() {}
    virtual void OnRefresh() {}
    virtual void Unbind() {}

public:
    void Init(std::shared_ptr<plat::toolkit::GComponent> component, const std::string& viewName);
    void Refresh();
    void Dispose();
    const std::shared_ptr<plat::toolkit::GComponent>& View() const { return view; }
    const std::string& Name() const { return name; }
    void SetVisible(bool visible);

    // The icon of the gold (4010001) or hint (4010002) resource; null for any other id.
    static const char* GetResourceIcon(int resourceId);
};

}  // namespace seekpix
