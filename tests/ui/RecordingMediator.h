/*
 * Logs a hook before passing the call on to the base, where it does so at all, so a hook that the
 * base calls in turn stands after its caller in the log. The test holds the same log and may empty
 * it between steps.
 */
#pragma once
// A screen controller that writes every hook the UI layer calls on it into a shared log, as "<name>.<hook>".
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseMediator.h"

namespace uitest {

using Log = std::vector<std::string>;

class RecordingMediator : public seekpix::BaseMediator {
public:
    RecordingMediator(const std::string& name, std::shared_ptr<Log> log) : BaseMediator(name), log_(std::move(log)) {}

    bool closesOnMaskClick = false;
    int maskClicks = 0;

    bool CloseOnMaskClick() const override { return closesOnMaskClick; }
    // Counted and not logged, so clicks on the mask leave the recorded sequence as it is.
    void OnMaskClick() override { ++maskClicks; }
    void Show() override { Write("Show"); BaseMediator::Show(); }
    void Hide() override { Write("Hide"); BaseMediator::Hide(); }
    // Logged once: the base's Reshow would log a Show as well.
    void Reshow() override { Write("Reshow"); BaseMediator::Show(); }
    void ShowNoMask() override { Write("ShowNoMask"); BaseMediator::ShowNoMask(); }
    void AddEventListeners() override { Write("AddEventListeners"); }
    void RemoveEventListeners() override { Write("RemoveEventListeners"); BaseMediator::RemoveEventListeners(); }
    void InitData() override { Write("InitData"); }
    void LoadView() override { Write("LoadView"); BaseMediator::LoadView(); }
    // The entry differs when there is no view yet, so a sequence that expects the plain name fails
    // if InitView runs before the view is loaded.
    void InitView() override { Write(View() ? "InitView" : "InitView(no view)"); }
    void OnViewReady() override { Write("OnViewReady"); }
    void OnShow() override { Write("OnShow"); }
    void DisposeView() override { Write("DisposeView"); }
    void OnSafeAreaInset() override { Write("OnSafeAreaInset"); }
    void OnUIClear() override { Write("OnUIClear"); }

private:
    void Write(const std::string& hook) { log_->push_back(MediatorName() + "." + hook); }
    std::shared_ptr<Log> log_;
};

}  // namespace uitest
