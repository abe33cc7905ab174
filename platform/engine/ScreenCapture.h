#pragma once
// Saving what the screen shows to a PNG file. The renderer installs the capture; without one a request is
// refused with an error that says a renderer is needed, so a scripted screenshot never fails silently.
#include <functional>
#include <string>

namespace plat::engine {

class ScreenCapture {
public:
    // Writes the last rendered frame to path; returns false (and logs why) when it could not.
    using CaptureHook = std::function<bool(const std::string& path)>;

    static void SetCaptureHook(CaptureHook hook);
    static bool HasCaptureHook();
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace plat::engine
