#pragma once
// A positional sound placed in a scene: plays its sound from where it stands when it starts, and again every
// clip length plus PlaybackInterval seconds, PlayCount times (-1: without end). Scene properties:
// "SoundType" (a SoundType name), "PlaybackInterval", "PlayCount", "MaxRadius", "MinRadius".
#include "core/audio/AudioHandle.h"
#include "core/audio/SoundType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioSource.h"

namespace seekpix {

class SoundEmitter final : public plat::engine::Component {
public:
    static constexpr int CircleSegments = 100;

    SoundType Type = SoundType::Birds;
    float PlaybackInterval = 0;  // 0: play once
    int PlayCount = -1;
    int MaxRadius = 5;
    int MinRadius = 1;

    void Play();
    int TimerId() const { return timerId_; }
    const AudioHandlePtr& Handle() const { return handle_; }

protected:
    void Start() override;
    void OnDestroy() override;
    void LoadProperties(const nlohmann::json& properties) override;

private:
    AudioHandlePtr handle_;
    plat::engine::Ref<plat::engine::AudioSource> source_;
    float clipLength_ = 0;
    int timerId_ = 0;
};

}  // namespace seekpix
