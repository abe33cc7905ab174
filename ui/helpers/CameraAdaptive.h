#pragma once
// Keeps the visible world width the same on every screen shape: the main camera's orthographic size is set
// from the design height and aspect against the screen's aspect when the component starts.
#include "platform/engine/Component.h"

namespace seekpix {

class CameraAdaptive : public plat::engine::Component {
public:
    float DesignHeight = 0;
    float DesignAspect = 0;
    float ScreenAspect = 0;

    static constexpr const char* TypeName = "CameraAdaptive";
    // Makes the component known to scene files under TypeName; start-up calls it before any scene loads.
    static void Register();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace seekpix
