/*
 * Checks the geometry that turns a point into an object: which collider lies under a world point,
 * how the main camera maps screen pixels to world units and back, and how large a sprite is drawn.
 * Each test builds its objects in code and queries them directly, without simulating frames. The
 * collider queries go through Physics2D::OverlapPoint, which answers with one collider or null, so
 * the tests settle both what counts as inside and which collider wins when several overlap.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/PolygonCollider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"

using namespace plat::engine;

namespace {

using PointQuery = enginetest::EngineFixture;

}  // namespace

TEST_F(PointQuery, CollidersFollowTheirObjectsWorldTransform) {
    // A 2 x 1 box, moved by (1, 0) on an object at (10, 10) turned 90 degrees and scaled 2:
    // in the world it spans x 9..11 and y 10..14.
    auto boxObject = SceneObject::Create("box");
    boxObject->transform().SetLocalPosition({10, 10, 0});
    boxObject->transform().SetLocalRotation(90);
    // A z scale of 0 must not make the box count as collapsed: only x and y matter to the query,
    // and points below still hit it.
    boxObject->transform().SetLocalScale({2, 2, 0});
    auto& box = boxObject->AddComponent<BoxCollider2D>();
    // With the offset the box spans x 0..2 and y -0.5..0.5 locally. Scaling gives 0..4 and -1..1,
    // the quarter turn swaps these to x -1..1 and y 0..4, and the position adds 10 to both.
    box.size = {2, 1};
    box.offset = {1, 0};

    // A circle of radius 1 scaled (3, 1): stays round, radius 3, around (0, -20).
    auto circleObject = SceneObject::Create("circle");
    circleObject->transform().SetLocalPosition({0, -20, 0});
    circleObject->transform().SetLocalScale({3, 1, 1});
    // The larger scale factor sets the radius. (0, -17.1) is 2.9 above the centre and hits
    // although the y scale is 1, while (2.2, -22.2) is about 3.11 away and misses although it lies
    // in the bounding square.
    circleObject->AddComponent<CircleCollider2D>().radius = 1;

    // A concave L-shaped polygon around (-20, 0): the notch at the top right is outside.
    auto polygonObject = SceneObject::Create("polygon");
    polygonObject->transform().SetLocalPosition({-20, 0, 0});
    // Points are local to the object: (-17, 3) is (3, 3) here and falls in the notch, while (-17,
    // 1) is (3, 1) and lies in the lower arm.
    polygonObject->AddComponent<PolygonCollider2D>().points = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};

    struct Case {
        Vector2 point;
        const char* hit;  // nullptr: nothing
    } cases[] = {
        {{10, 12}, "box"},    {{9.05f, 13.9f}, "box"}, {{11.5f, 12}, nullptr}, {{10, 9.5f}, nullptr},
        {{10, 14.5f}, nullptr}, {{2.9f, -20}, "circle"}, {{0, -17.1f}, "circle"}, {{2.2f, -22.2f}, nullptr},
        {{-19, 1}, "polygon"}, {{-19, 3}, "polygon"}, {{-17, 1}, "polygon"}, {{-17, 3}, nullptr},
        {{-21, 1}, nullptr},
    };
    for (const auto& c : cases) {
        Collider2D* hit = Physics2D::OverlapPoint(c.point);
        if (c.hit) {
            ASSERT_NE(hit, nullptr) << c.point.x << "," << c.point.y;
            EXPECT_EQ(hit->name(), c.hit) << c.point.x << "," << c.point.y;
        } else {
            // The streamed text is evaluated only when the check fails, so hit is not null when
            // its name is read.
            EXPECT_EQ(hit, nullptr) << c.point.x << "," << c.point.y << " hit " << hit->name();
        }
    }
}

TEST_F(PointQuery, SkipsDisabledAndInactiveAndPrefersTheNearestThenTheNewest) {
    auto make = [](const char* name, float z) {
        auto o = SceneObject::Create(name);
        o->transform().SetLocalPosition({0, 0, z});
        o->AddComponent<BoxCollider2D>();
        return o;
    };
    // All three boxes cover the origin. The smaller z wins, so "back" at 1 comes last, and the two
    // at 0 are told apart by creation order. Each step below takes the current winner out to
    // reveal the next.
    auto back = make("back", 1);
    auto front = make("front", 0);
    auto newer = make("newer", 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "newer");
    newer->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "front");
    // Deactivates the whole object, where the step before disabled only the collider component.
    front->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "back");
    back->transform().SetLocalScale({0, 0, 1});  // collapsed: nothing can be inside it
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PointQuery, MainCameraMapsScreenPixelsToWorldUnitsAndBack) {
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Camera::main(), nullptr);
    auto other = SceneObject::Create("other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);  // only a camera tagged "MainCamera" is the main one
    auto object = SceneObject::Create("Main Camera");
    object->SetTag(Camera::MainCameraTag);
    object->transform().SetLocalPosition({1, 2, -10});
    auto& camera = object->AddComponent<Camera>();
    camera.orthographicSize = 9.6f;
    ASSERT_EQ(Camera::main(), &camera);

    // The middle of the screen maps to the camera's own x and y. The z passed in is the distance
    // in front of the camera, so -10 plus the near plane gives -9.7.
    const Vector3 centre = camera.ScreenToWorldPoint({540, 960, camera.nearClipPlane});
    EXPECT_NEAR(centre.x, 1, 1e-5);
    EXPECT_NEAR(centre.y, 2, 1e-5);
    EXPECT_NEAR(centre.z, -9.7f, 1e-5);
    const Vector3 corner = camera.ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_NEAR(corner.x, 1 + 5.4f, 1e-5);  // 9.6 units above the centre, 5.4 to the side on 9:16
    EXPECT_NEAR(corner.y, 2 + 9.6f, 1e-5);
    // The z that comes back is the depth, 10 from the camera at -10 to the plane at 0.
    // ScreenToWorldPoint needs it to return to the same point.
    const Vector3 back = camera.WorldToScreenPoint({-2, 5, 0});
    const Vector3 again = camera.ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, -2, 1e-4);
    EXPECT_NEAR(again.y, 5, 1e-4);
    EXPECT_NEAR(back.z, 10, 1e-5);
    // The screen size is static and would otherwise carry over into later tests.
    Screen::Reset();
}

TEST_F(PointQuery, SpriteBoundsFollowPivotAndDrawMode) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 400, 200};
    auto object = SceneObject::Create("picture");
    object->transform().SetLocalPosition({1, 1, 0});
    auto& renderer = object->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.drawnSize(), Vector2(0, 0));
    renderer.sprite = sprite;
    // 100 pixels make one unit, so 400 x 200 becomes 4 x 2, centred on the default pivot. The
    // object's position (1, 1) then moves the corner from (-2, -1) to (-1, 0).
    EXPECT_EQ(sprite->bounds(), (Rect{-2, -1, 4, 2}));
    EXPECT_EQ(renderer.worldBounds(), (Rect{-1, 0, 4, 2}));
    // When sliced, the renderer's own size counts instead of the sprite's.
    renderer.drawMode = SpriteDrawMode::Sliced;
    renderer.size = {10.8f, 19.2f};
    EXPECT_EQ(renderer.drawnSize(), Vector2(10.8f, 19.2f));
    // A pivot of (0, 0) puts the origin at the rectangle's minimum corner.
    sprite->pivot = {0, 0};
    EXPECT_EQ(sprite->bounds(), (Rect{0, 0, 4, 2}));
}
