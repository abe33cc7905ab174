#pragma once
// Recycles finished sources of every channel twice a second, from the fixed step: often enough that a pool
// never waits long for its sources, rarely enough that no frame pays for walking every channel.
#include "platform/engine/Component.h"

namespace seekpix {

class AudioTicker final : public plat::engine::Component {
public:
    static constexpr float RecycleInterval = 0.5f;

    float Elapsed = 0;

protected:
    void FixedUpdate() override;
};

}  // namespace seekpix
