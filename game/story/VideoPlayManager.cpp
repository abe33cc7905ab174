/*
 * Plays one clip at a time: PlayClip stops the previous clip, hooks up the player's callbacks,
 * points both the player and the loader at the shared render texture, and then plays. The player
 * and the texture are made on demand, by Start or by PlayClip, whichever runs first. Each
 * subscription is held as a token that Unsubscribe gives back.
 */
#include "game/story/VideoPlayManager.h"

#include "platform/engine/Debug.h"
#include "platform/toolkit/TextureRef.h"

namespace seekpix {

void VideoPlayManager::Start() {
    MakeTexture();
    TakePlayer();
}

// The player is this object's own; an object made by Instance() has none yet, so it gets one.
void VideoPlayManager::TakePlayer() {
    plat::engine::VideoPlayer* player = gameObject().GetComponent<plat::engine::VideoPlayer>();
    if (!player) player = &gameObject().AddComponent<plat::engine::VideoPlayer>();
    player_ = player;
}

void VideoPlayManager::MakeTexture() {
    if (!renderTexture_)
        renderTexture_ = std::make_shared<plat::engine::RenderTexture>(TextureWidth, TextureHeight, 0,
                                                                       plat::engine::RenderTextureFormat::ARGB32);
}

void VideoPlayManager::PlayClip(const std::shared_ptr<plat::engine::VideoClip>& clip,
                                const std::shared_ptr<plat::toolkit::GLoader>& loader) {
    StopCurrent();
    if (!loader || !clip) return;
    Unsubscribe();
    targetLoader_ = loader;
    if (!player_) TakePlayer();
    // Needs the player taken just above: without one Subscribe does nothing, and a video's errors
    // would not reach the log.
    Subscribe();
    MakeTexture();
    player_->SetClip(clip);
    player_->SetTargetTexture(renderTexture_);
    loader->SetTexture(plat::toolkit::TextureRef::FromTexture(renderTexture_->texture(), TextureName));
    player_->Play();
}

void VideoPlayManager::StopCurrent() {
    if (!player_) return;
    player_->Stop();
    Unsubscribe();
}

void VideoPlayManager::Subscribe() {
    if (!player_) return;
    loopToken_ = player_->AddLoopPointReached([this](plat::engine::VideoPlayer& p) { OnLoopPointReached(p); });
    errorToken_ = player_->AddErrorReceived(
        [this](plat::engine::VideoPlayer& p, const std::string& message) { OnErrorReceived(p, message); });
    preparedToken_ = player_->AddPrepareCompleted([this](plat::engine::VideoPlayer& p) { OnPrepareCompleted(p); });
}

void VideoPlayManager::Unsubscribe() {
    if (player_) {
        player_->RemoveLoopPointReached(loopToken_);
        player_->RemoveErrorReceived(errorToken_);
        player_->RemovePrepareCompleted(preparedToken_);
    }
    // PlayClip comes through here twice when a player exists, once by way of StopCurrent and once
    // directly; after the first pass the tokens are 0.
    loopToken_ = errorToken_ = preparedToken_ = 0;
}

void VideoPlayManager::OnErrorReceived(plat::engine::VideoPlayer&, const std::string& message) {
    plat::engine::Debug::LogError(std::string(ErrorPrefix) + message);
}

void VideoPlayManager::OnPrepareCompleted(plat::engine::VideoPlayer& player) {
    if (player.isPlaying()) player.Stop();
    player.Play();
}

// The callbacks capture this object, so they must be off the player before it goes.
void VideoPlayManager::OnDestroy() { Unsubscribe(); }

}  // namespace seekpix
