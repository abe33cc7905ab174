/*
 * Checks that Reset returns load requests and tasks to their starting values, so that a reused
 * object carries nothing over. Each checked field is first given another value, as a Reset that
 * skipped it would otherwise go unnoticed.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetBundleInfo.h"
#include "core/assets/AssetLoadRequest.h"
#include "core/assets/LoadedBundleEntry.h"

TEST(AssetLoadRequest, ResetClearsEverythingAndRestoresLowPriority) {
    seekpix::AssetLoadRequest request;
    request.Crc = 7;
    request.Path = "Assets/a.png";
    request.IsSprite = true;
    request.Priority = seekpix::LoadPriority::HIGHT;
    request.Tasks.push_back(std::make_shared<seekpix::AsyncObjectLoadTask>());
    request.Reset();
    EXPECT_EQ(request.Crc, 0u);
    EXPECT_TRUE(request.Path.empty());
    EXPECT_FALSE(request.IsSprite);
    EXPECT_TRUE(request.Tasks.empty());
    EXPECT_EQ(request.Priority, seekpix::LoadPriority::LOW);

    seekpix::SceneObjectLoadTask task;
    task.IsPending = false;
    task.Arg1 = 3;
    task.Reset();
    EXPECT_TRUE(task.IsPending);  // the second flag starts, and resets to, true
    EXPECT_FALSE(task.Arg1.has_value());

    seekpix::AssetBundleInfo info;
    // The setter neither clamps a negative count to 0 nor throws.
    info.SetRefCount(-1);  // reported, and kept
    EXPECT_EQ(info.RefCount(), -1);
}
