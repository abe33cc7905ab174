#pragma once
#include "platform/backend/sdl/Letterbox.h"

namespace plat::sdl {

// Maps a sprite space (y up) onto the design canvas (y down): design = origin + (x, -y) * pixelsPerUnit.
// The scene goes through its orthographic camera; a scene object hosted in a UI graph goes through the
// graph's position, where one unit of the hosted space is one UI pixel.
struct SpriteProjection {
    PointF origin;
    float pixelsPerUnit = 100;

    // The camera at (cameraX, cameraY) shows orthographicSize world units above and below its centre.
    static SpriteProjection Camera(float cameraX, float cameraY, float orthographicSize,
                                   int canvasWidth = Letterbox::DesignWidth,
                                   int canvasHeight = Letterbox::DesignHeight) {
        float k = static_cast<float>(canvasHeight) / 2.0f / orthographicSize;
        return SpriteProjection{{static_cast<float>(canvasWidth) / 2.0f + cameraX * k * -1.0f,
                                 static_cast<float>(canvasHeight) / 2.0f + cameraY * k},
                                k};
    }
    // A hosted scene object: its space's origin sits at the graph's UI position (design pixels, y down).
    static SpriteProjection Hosted(PointF graphPosition) { return SpriteProjection{graphPosition, 1.0f}; }

    PointF ToCanvas(float x, float y) const { return PointF{origin.x + x * pixelsPerUnit, origin.y - y * pixelsPerUnit}; }
};

}  // namespace plat::sdl
