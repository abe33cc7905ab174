#pragma once
// An orthographic camera looking along +z from its object's position; it never rotates. It shows a world
// rectangle orthographicSize units above and below its centre, as wide as the screen's aspect makes it.
// The main camera is the first enabled camera on an active object tagged "MainCamera".
// Properties in scene files: "orthographicSize", "nearClipPlane", "farClipPlane", "depth",
// "backgroundColor" [r, g, b, a].
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat::engine {

class Camera final : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    static Camera* main();
    float aspect() const;

    // Screen pixels (y up) to world units; z of the screen point is the distance from the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units to screen pixels (y up); z of the result is the distance from the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

protected:
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
