/*
 * Runs playback from Update, once per call: Play creates the decoder, StartWhenReady polls it and
 * sets the clock's zero, and ShowDueFrame then fetches due frames until the clip ends. A decoder
 * exists exactly while playing_ is set; Stop, Fail and the clip's end clear both together.
 * Handlers run from copies of their maps and may change this state, so it is settled before an
 * event is raised.
 */
#include "platform/engine/video/VideoPlayer.h"

#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace plat::engine {

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
    prepared_ = false;
    info_ = {};
}

void VideoPlayer::Play() {
    if (!clip_) return;
    // Calling Play during playback changes nothing; after the end it builds a new decoder and
    // starts over.
    if (playing_) return;
    playing_ = true;
    started_ = false;
    shownTime_ = -1;
    const auto bytes = clip_->FileBytes();
    // The decoder keeps its own copy: the bundle may unload the clip while the thread still reads it.
    decoder_ = std::make_unique<VideoDecoder>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), clip_->name(),
                                              target_ ? target_->width() : 0, target_ ? target_->height() : 0);
}

void VideoPlayer::Stop() {
    playing_ = false;
    started_ = false;
    shownTime_ = -1;
    // Destroying the decoder waits for its thread. info_ and prepared_ stay, so the next Play
    // raises no preparation event.
    decoder_.reset();
}

double VideoPlayer::time() const { return started_ && shownTime_ >= 0 ? Time::time() - startTime_ : 0; }

std::int64_t VideoPlayer::frame() const {
    if (shownTime_ < 0) return -1;
    // Rounds because frame times are rarely exact: 0.0333 s at 30 frames per second gives 0.999,
    // which must count as frame 1, not 0.
    return info_.frameRate > 0 ? std::llround(shownTime_ * info_.frameRate) : 0;
}

int VideoPlayer::AddLoopPointReached(EventHandler handler) {
    loopPointReached_.emplace(nextToken_, std::move(handler));
    return nextToken_++;
}
void VideoPlayer::RemoveLoopPointReached(int token) { loopPointReached_.erase(token); }

int VideoPlayer::AddErrorReceived(ErrorHandler handler) {
    errorReceived_.emplace(nextToken_, std::move(handler));
    return nextToken_++;
}
void VideoPlayer::RemoveErrorReceived(int token) { errorReceived_.erase(token); }

int VideoPlayer::AddPrepareCompleted(EventHandler handler) {
    prepareCompleted_.emplace(nextToken_, std::move(handler));
    return nextToken_++;
}
void VideoPlayer::RemovePrepareCompleted(int token) { prepareCompleted_.erase(token); }

void VideoPlayer::Update() {
    const bool exact = Time::IsVirtual();
    // A preparation handler may stop and play again, which starts a new pass: the second round shows that
    // pass's first frame in the same frame.
    for (int round = 0; round < 2; ++round) {
        if (!playing_ || !decoder_) return;
        VideoDecoder* decoder = decoder_.get();
        if (!started_) {
            // Read before StartWhenReady sets prepared_, or the event would never be raised.
            const bool wasPrepared = prepared_;
            if (!StartWhenReady(exact)) return;
            if (!wasPrepared) {
                RaiseEvent(prepareCompleted_);
                // A new decoder may get the old one's address, so started_, which Play and Stop
                // clear, is tested too.
                if (decoder_.get() != decoder || !started_) continue;
            }
        }
        ShowDueFrame(exact);
        return;
    }
}

bool VideoPlayer::StartWhenReady(bool exact) {
    switch (decoder_->Poll(exact)) {
        case VideoDecoder::State::Preparing:
            return false;
        case VideoDecoder::State::Failed:
            Fail(decoder_->error());
            return false;
        case VideoDecoder::State::Ready:
            break;
    }
    info_ = decoder_->info();
    prepared_ = true;
    started_ = true;
    // The first frame has time 0, so it is due in this same Update.
    startTime_ = Time::time();
    return true;
}

void VideoPlayer::ShowDueFrame(bool exact) {
    const double t = Time::time() - startTime_;
    std::vector<std::uint8_t> scratch;
    // TakeDue swaps buffers with the texture: new pixels come in and the old buffer returns to the
    // decoder.
    std::vector<std::uint8_t>& pixels = target_ ? target_->texture()->rgba : scratch;
    double frameTime = 0;
    if (decoder_->TakeDue(t, exact, pixels, frameTime)) {
        shownTime_ = frameTime;
        if (target_) ++target_->texture()->revision;
    }
    // Decoding can also fail after the start, so the state is polled on every pass, without
    // waiting.
    if (decoder_->Poll(false) == VideoDecoder::State::Failed) {
        Fail(decoder_->error());
        return;
    }
    // The margin absorbs rounding in the subtraction: with an end at 2 s, t = 1.9999995 already
    // counts as reached.
    if (decoder_->Ended() && t + 1e-6 >= decoder_->EndTime()) {
        // Cleared before the event, so a handler can call Play to loop the clip.
        playing_ = false;
        decoder_.reset();
        RaiseEvent(loopPointReached_);
    }
}

void VideoPlayer::Fail(const std::string& message) {
    playing_ = false;
    started_ = false;
    prepared_ = false;
    // The message must not live inside the decoder, which goes here; error() returns a copy.
    decoder_.reset();
    // Copies: a handler may remove itself.
    const auto handlers = errorReceived_;
    for (const auto& entry : handlers) GuardCallback([&] { entry.second(*this, message); });
}

void VideoPlayer::RaiseEvent(const std::map<int, EventHandler>& handlers) {
    const auto copy = handlers;
    for (const auto& entry : copy) GuardCallback([&] { entry.second(*this); });
}

void VideoPlayer::OnDestroy() { Stop(); }

}  // namespace plat::engine
