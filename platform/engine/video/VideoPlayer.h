#pragma once
// Plays a video clip into a render texture. Play prepares the clip (its decoder opens the container and
// decodes the first frame on a thread of its own), then shows frame after frame as game time passes, from the
// moment the first frame is ready; at the clip's end it stops, keeping the last frame, and raises the
// loop-point event. A clip that cannot be read or decoded raises the error event with FFmpeg's message and
// stops; nothing is thrown.
//
// On the virtual clock (headless runs, tests) the frame shown is exactly the one due at the game time: the
// main thread waits for the decoder whenever it is behind, so a run shows the same frames every time. On the
// real clock it never waits: a frame that is late is skipped.
//
// Stop returns to the clip's start; the clip stays prepared, so the preparation event comes once per clip
// (again only after the clip is changed or has failed). Handlers may call Play and Stop from inside.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/assets/VideoClip.h"
#include "platform/engine/video/VideoDecoder.h"

namespace plat::engine {

class VideoPlayer final : public Component {
public:
    using EventHandler = std::function<void(VideoPlayer& source)>;
    using ErrorHandler = std::function<void(VideoPlayer& source, const std::string& message)>;

    ~VideoPlayer() override;

    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    // A new clip stops the player and must be prepared again.
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    // Where the frames go; read when playback starts. Without one the clip plays unseen.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // Starts the clip from its beginning, or goes on after a pause in preparation. Without a clip nothing
    // happens.
    void Play();
    void Stop();
    // From Play until Stop, the end of the clip or an error; also while the clip is being prepared.
    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return prepared_; }

    // Seconds since the first frame was shown; 0 before.
    double time() const;
    // Index of the frame shown (from its time and the frame rate); -1 before the first.
    std::int64_t frame() const;
    // What the clip says of itself, once prepared (0 before).
    double frameRate() const { return info_.frameRate; }
    double length() const { return info_.length; }
    std::int64_t frameCount() const { return info_.frameCount; }
    int width() const { return info_.width; }
    int height() const { return info_.height; }

    // Events; each add returns a token for its remove.
    int AddLoopPointReached(EventHandler handler);
    void RemoveLoopPointReached(int token);
    int AddErrorReceived(ErrorHandler handler);
    void RemoveErrorReceived(int token);
    int AddPrepareCompleted(EventHandler handler);
    void RemovePrepareCompleted(int token);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // True when the clip's first frame is ready and the clock has started.
    bool StartWhenReady(bool exact);
    void ShowDueFrame(bool exact);
    void Fail(const std::string& message);
    void RaiseEvent(const std::map<int, EventHandler>& handlers);

    std::shared_ptr<VideoClip> clip_;
    std::shared_ptr<RenderTexture> target_;
    std::unique_ptr<VideoDecoder> decoder_;
    VideoDecoder::Info info_;
    bool playing_ = false;
    bool prepared_ = false;
    bool started_ = false;       // the current pass has shown its first frame
    double startTime_ = 0;       // game time of the first frame
    double shownTime_ = -1;      // time of the frame shown; -1 before the first

    std::map<int, EventHandler> loopPointReached_;
    std::map<int, ErrorHandler> errorReceived_;
    std::map<int, EventHandler> prepareCompleted_;
    int nextToken_ = 1;
};

}  // namespace plat::engine
