/*
 * Finds the main camera and converts between screen pixels and world units, using one scale taken
 * from the screen height for both axes, so the two conversions undo each other.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/JsonProperties.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"

namespace plat::engine {

Camera* Camera::main() {
    for (Camera* c : SceneObject::FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag(MainCameraTag)) return c;
    // No enabled camera carries the tag, so callers must be ready for null.
    return nullptr;
}

float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    // With orthographicSize 5 and a screen 1000 pixels high, a pixel is 0.01 units, so a point 100
    // pixels right of centre lies 1 unit right of the eye.
    const float unitsPerPixel = 2 * orthographicSize / float(Screen::height());
    return {eye.x + (screen.x - Screen::width() / 2.0f) * unitsPerPixel,
            eye.y + (screen.y - Screen::height() / 2.0f) * unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    // The reciprocal of the scale in ScreenToWorldPoint; orthographicSize is the divisor here and
    // must not be zero.
    const float pixelsPerUnit = float(Screen::height()) / (2 * orthographicSize);
    return {Screen::width() / 2.0f + (world.x - eye.x) * pixelsPerUnit,
            Screen::height() / 2.0f + (world.y - eye.y) * pixelsPerUnit, world.z - eye.z};
}

void Camera::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "orthographicSize", orthographicSize);
    JsonProperties::Read(p, "nearClipPlane", nearClipPlane);
    JsonProperties::Read(p, "farClipPlane", farClipPlane);
    JsonProperties::Read(p, "depth", depth);
    JsonProperties::Read(p, "backgroundColor", backgroundColor);
}

}  // namespace plat::engine
