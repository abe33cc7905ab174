#pragma once
// Plays the story's videos: the engine's video player on this component's own scene object, into one render
// texture of the design canvas's size (1080 x 1920, ARGB 32-bit, no depth buffer) that a UI loader shows.
// A scene singleton: it lives for the app's life and its texture is made once and reused. A video's errors
// go to the log with the player's message; nothing stops the caller.
#include <memory>
#include <string>

#include "core/singleton/SceneSingleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/assets/VideoClip.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/toolkit/GLoader.h"

namespace seekpix {

class VideoPlayManager : public SceneSingleton<VideoPlayManager> {
public:
    static constexpr int TextureWidth = 1080;
    static constexpr int TextureHeight = 1920;
    static constexpr const char* ErrorPrefix = "VideoPlayManager: the video cannot be played: ";
    static constexpr const char* TextureName = "StoryVideo";

    // Stops what plays; then, with a clip and a loader, plays the clip into the render texture, which the
    // loader shows from now on.
    void PlayClip(const std::shared_ptr<plat::engine::VideoClip>& clip, const std::shared_ptr<plat::toolkit::GLoader>& loader);
    void StopCurrent();

    plat::engine::VideoPlayer* Player() const { return player_.get(); }
    const std::shared_ptr<plat::engine::RenderTexture>& Texture() const { return renderTexture_; }
    const std::shared_ptr<plat::toolkit::GLoader>& TargetLoader() const { return targetLoader_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TakePlayer();
    void MakeTexture();
    void Subscribe();
    void Unsubscribe();
    void OnLoopPointReached(plat::engine::VideoPlayer&) {}
    void OnErrorReceived(plat::engine::VideoPlayer&, const std::string& message);
    void OnPrepareCompleted(plat::engine::VideoPlayer& player);

    // In the design's declaration order.
    plat::engine::Ref<plat::engine::VideoPlayer> player_;
    std::shared_ptr<plat::toolkit::GLoader> targetLoader_;
    std::shared_ptr<plat::engine::RenderTexture> renderTexture_;

    int loopToken_ = 0, errorToken_ = 0, preparedToken_ = 0;
};

}  // namespace seekpix
