/*
 * Checks the pose that SkeletonAnimation computes from the setup values, the keys of the playing
 * tracks and the parent chain. Tests set tracks through State(), then call Update to pass time or
 * RefreshPose to recompute without passing any, and read Pose() in part order.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonFixtures.h"

using plat::skeleton::PartShape;
using plat::skeleton::SkeletonAnimation;

TEST(SkeletonAnimation, SetupPoseComposesParentsAndAlpha) {
    SkeletonAnimation skeleton(skeleton_test::TestSkeleton());
    const auto& pose = skeleton.Pose();
    ASSERT_EQ(pose.size(), 2u);
    EXPECT_EQ(*pose[0].name, "arm");
    EXPECT_EQ(pose[1].shape, PartShape::Ellipse);
    EXPECT_FLOAT_EQ(pose[1].world.tx, 3.0f);  // hand at x 2 inside the arm at x 1
    EXPECT_FLOAT_EQ(pose[1].alpha, 0.5f);     // the arm's alpha carries to the hand
    // The colour's own alpha, hex 80 = 128, stays apart from the part alpha checked above.
    EXPECT_NEAR(pose[1].color.a, 128.0f / 255.0f, 1e-6f);
}

TEST(SkeletonAnimation, KeysInterpolateSteppedKeysHoldAndHigherTracksWin) {
    SkeletonAnimation skeleton(skeleton_test::TestSkeleton());
    skeleton.State().SetAnimation(0, "intro", false);
    // A quarter of the way from 0 to 10 gives 2.5.
    skeleton.Update(0.25f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.x, 2.5f);
    // Rotating the arm by 90 degrees carries the hand round with it.
    skeleton.State().SetAnimation(1, "idle", true);
    skeleton.Update(0.25f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.rotation, 0.0f);  // stepped: holds until the next key
    // Brings idle to 0.4999, just short of its key at 0.5, where a linear curve would already be
    // near 90.
    skeleton.Update(0.2499f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.rotation, 0.0f);
    // Track 1 (wave) keys x too, so it overrides track 0's intro.
    skeleton.State().SetAnimation(1, "wave", false);
    // No time passes, so wave shows its first key, -4, while intro on track 0 stands at 0.7499 and
    // would give about 7.5.
    skeleton.RefreshPose();
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.x, -4.0f);
    // Halfway through wave x is -4 + 8 x 0.5 = 0, and the hand's keyed 0.5 is multiplied by the
    // arm's 0.5.
    skeleton.Update(1.0f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.x, 0.0f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[1].alpha, 0.5f * 0.5f);
    skeleton.Update(5.0f);  // a finished one-shot holds its last pose
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.x, 4.0f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[1].alpha, 0.0f);
}

TEST(SkeletonAnimation, WorldTransformFollowsParentRotationAndScale) {
    SkeletonAnimation skeleton(plat::skeleton::SkeletonJsonReader::Read(R"({
      "name": "t",
      "parts": [ { "name": "root", "shape": "rectangle", "size": [0, 0], "rotation": 90, "scaleX": 2, "scaleY": 2 },
                 { "name": "tip", "parent": "root", "shape": "ellipse", "size": [1, 1], "x": 1 } ],
      "animations": [] })",
                                                                         "t.json"));
    // The tip sits at (1, 0) in its parent: scaled by 2 it is (2, 0), turned by 90 degrees (0, 2).
    const plat::engine::Vector2 tip = skeleton.Pose()[1].world.Apply({0.0f, 0.0f});
    EXPECT_NEAR(tip.x, 0.0f, 1e-5f);
    EXPECT_NEAR(tip.y, 2.0f, 1e-5f);
    // With no animation set, neither passing time nor clearing the tracks may move the setup pose.
    skeleton.Update(1.0f);
    skeleton.State().ClearTracks();
    skeleton.RefreshPose();
    EXPECT_NEAR(skeleton.Pose()[1].world.ty, 2.0f, 1e-5f);
}

TEST(SkeletonAnimation, ClearedTracksReturnToTheSetupPose) {
    SkeletonAnimation skeleton(skeleton_test::TestSkeleton());
    skeleton.State().SetAnimation(0, "wave", true);
    skeleton.Update(0.5f);
    // A quarter of wave's 2.0 s gives -4 + 8 x 0.25 = -2.
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.x, -2.0f);
    skeleton.State().ClearTracks();
    // The pose has to start again from the setup x of 1; keeping the last animated value would
    // leave -2.
    skeleton.Update(0.1f);
    EXPECT_FLOAT_EQ(skeleton.Pose()[0].local.x, 1.0f);
}
