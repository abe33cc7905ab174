/*
 * Fits the main camera to the screen's shape, with Awake preparing the values that Start uses.
 */
#include "ui/helpers/CameraAdaptive.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"

namespace seekpix {

void CameraAdaptive::Register() {
    plat::engine::ComponentRegistry::Register<CameraAdaptive>(TypeName);
}

void CameraAdaptive::Awake() {
    DesignHeight = 9.6f;
    DesignAspect = 0.5625f;
    ScreenAspect = static_cast<float>(plat::engine::Screen::width()) / static_cast<float>(plat::engine::Screen::height());
}

void CameraAdaptive::Start() {
    // A 1080 by 1920 screen gives 5.4 / 0.5625 = 9.6, and 1080 by 2400 gives 5.4 / 0.45 = 12.
    if (auto* camera = plat::engine::Camera::main()) camera->orthographicSize = DesignAspect * DesignHeight / ScreenAspect;
}

}  // namespace seekpix
