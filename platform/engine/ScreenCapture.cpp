/*
 * Passes screenshot requests to a hook held in one shared slot, and reports failure when the slot
 * is empty.
 */
#include "platform/engine/ScreenCapture.h"

#include "platform/engine/Debug.h"

namespace plat::engine {
namespace {
ScreenCapture::CaptureHook& Hook() {
    static ScreenCapture::CaptureHook hook;
    return hook;
}
}  // namespace

// An empty function uninstalls the capture.
void ScreenCapture::SetCaptureHook(CaptureHook hook) { Hook() = std::move(hook); }
bool ScreenCapture::HasCaptureHook() { return static_cast<bool>(Hook()); }

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    if (!Hook()) {
        Debug::LogError("screenshot " + path + " not taken: screenshots need the renderer, and none is installed");
        return false;
    }
    // Starts out false, so a hook that throws before returning counts as a failed capture.
    bool ok = false;
    GuardCallback([&] { ok = Hook()(path); });
    return ok;
}

}  // namespace plat::engine
