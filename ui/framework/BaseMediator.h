#pragma once
// Base of every screen controller. It reads its UI panel row by its own name, asks the UI manager for its
// view when it is registered, binds it, shows it once it is both loaded and opened, applies the safe-area
// inset, and takes out its listeners and its view when it is removed.
//
// Mediators are held by shared_ptr (the framework facade, the UI manager and the mask keep them), so they are
// always made with std::make_shared.
#include <memory>
#include <string>

#include "config/tables/UIConfig.h"
#include "core/events/EventListenerGroup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/mvc/Mediator.h"
#include "platform/toolkit/GComponent.h"
#include "ui/UIDestroyMode.h"
#include "ui/UIShowMode.h"
#include "ui/UIWindowType.h"

namespace seekpix {

struct UITestPeer;

class BaseMediator : public plat::mvc::Mediator, public std::enable_shared_from_this<BaseMediator> {
public:
    explicit BaseMediator(const std::string& name);
    ~BaseMediator() override;

    // --- state, read-only (derived mediators work through these) ------------------------------------------
    const std::string& MediatorName() const { return mediatorName; }
    // Set by the UI manager when it shows the view; null until then.
    const std::shared_ptr<plat::toolkit::GComponent>& View() const { return view; }
    bool IsRegistered() const { return isRegistered; }
    bool IsLoaded() const { return isLoaded; }
    bool IsOpenRequested() const { return isOpenRequested; }
    int Layer() const { return layer_; }
    UIWindowType WindowType() const { return windowType_; }
    UIShowMode ShowMode() const { return showMode_; }
    UIDestroyMode DestroyMode() const { return destroyMode_; }
    const std::string& Package() const { return package_; }
    const std::shared_ptr<UIConfigData>& UIConfig() const { return uiConfig; }
    bool Batching() const { return batching_; }
    // The last computed safe-area inset in pixels.
    float SafeAreaTop() const { return safeAreaTop; }

    // --- hooks --------------------------------------------------------------------------------------------
    virtual bool CloseOnMaskClick() const { return closeOnMaskClick; }
    virtual void LoadView();
    virtual void OnSafeAreaInset() {}
    virtual void OnViewReady() {}
    virtual void AddEventListeners() {}
    virtual void RemoveEventListeners();
    virtual void InitData() {}
    virtual void InitView() {}
    virtual void OnShow() {}
    virtual void DisposeView() {}
    virtual void OnUIClear() {}
    virtual void OnMaskClick() {}
    // The view's child of that name; null without a name or a view.
    virtual std::shared_ptr<plat::toolkit::GObject> GetChild(const std::string& name) const;
    virtual void Show();
    virtual void Hide();
    virtual void Reshow();
    virtual void ShowNoMask();

    // --- the framework's hooks ----------------------------------------------------------------------------
    void OnRegister() override;
    void OnRemove() override;

    void LoadAndBindView();
    void Open();
    void TryOpen();
    void ApplySafeArea();
    void SetVisible(bool visible);
    void SetViewVisible(bool visible);

    template <class... Args>
    void AddEventListener(EventId id, const Callback<Args...>& listener) {
        listenerGroup.Add(id, listener);
    }

    // This mediator as the UI manager and the mask hold it; InvalidStateException when it was not made by
    // std::make_shared.
    std::shared_ptr<BaseMediator> Self();

    // --- kept with the class; no screen calls these -------------------------------------------------------
    plat::engine::Ref<plat::engine::SceneObject> SpawnPooledObject(const std::string& path);
    bool ReleasePooledObject(const plat::engine::Ref<plat::engine::SceneObject>& object);
    void BringToFront();
    // The view's index among the UI root's children (-1 when it is not a child of the root), hiding every
    // root child below it.
    int HideRootChildrenBelowView();

private:
    // The UI manager sets the view when it shows it.
    friend class UIManager;
    friend struct UITestPeer;

    // In the design's declaration order. The row values (layer_ to package_, and batching_) are copied from
    // the panel row by the constructor.
    std::string mediatorName;
    std::shared_ptr<plat::toolkit::GComponent> view;
    bool isRegistered = false;
    bool isLoaded = false;
    bool isOpenRequested = false;
    int layer_ = 0;
    UIWindowType windowType_ = UIWindowType::Normal;
    UIShowMode showMode_ = UIShowMode::Normal;
    UIDestroyMode destroyMode_ = UIDestroyMode::None;
    std::string package_;
    // Nothing sets it; the popups that close on a mask tap override CloseOnMaskClick instead.
    bool closeOnMaskClick = false;
    std::shared_ptr<UIConfigData> uiConfig;
    EventListenerGroup listenerGroup;
    bool batching_ = false;
    float safeAreaTop = 0;
};

}  // namespace seekpix
