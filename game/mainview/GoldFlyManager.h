#pragma once
// The coin-fly animation: coins leave the reward's icon, dip through a half circle, curve to the gold counter
// and, at each arrival, make every live gold counter show 10 more. It only moves the shown numbers; the click
// layer credits the gold when the play completes.
//
// Screens register their start and end rectangles (UI-root coordinates) under their own key when they open;
// a play names the key. Every play that starts also completes (GoldAnima_PlayGoldAnimaComplete), exactly
// once: an amount too small for a coin completes at once, a second play finishes the first before it starts,
// and coin launches skipped by a pause are made up when the app resumes. A key with no rectangles plays
// nothing and sends nothing; callers that must not wait for ever ask HasRects first.
// Main thread only; one play at a time.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/Singleton.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GPath.h"
#include "ui/bindings/common/IconLoaderCom.h"

namespace seekpix {

class GoldFlyManager : public Singleton<GoldFlyManager> {
    friend class Singleton<GoldFlyManager>;

public:
    using Rect = plat::engine::Rect;
    using Vec2 = plat::engine::Vector2;

    static constexpr int GoldPerCoin = 10;
    static constexpr float StartDelaySeconds = 0.1f;
    static constexpr float LaunchIntervalSeconds = 0.08f;
    static constexpr float FlightSeconds = 0.6f;
    static constexpr float ArcRadius = 150;
    static constexpr int ArcPointCount = 5;
    static constexpr int CurvePointCount = 10;

    // Stores or replaces the pair under the key.
    void RegisterRects(const std::string& panelKey, Rect startRect, Rect endRect);
    bool HasRects(const std::string& panelKey) const;
    // Flies amount / 10 coins between the key's rectangles, over a layer added to parent. Nothing at all
    // without rectangles under the key.
    void Play(const std::shared_ptr<plat::toolkit::GComponent>& parent, const std::string& panelKey, int amount);
    bool IsPlaying() const { return playing_; }
    // Ends the play under way at once (its coins vanish, the rest of its count-up is not shown) and sends its
    // completion; nothing when no play is under way.
    void FinishPlay();

    // The 16 points every coin of a play follows, from start corner S to end corner E (UI coordinates, y down):
    // a half circle dipping below S to S + (300, 0), then a quadratic curve to E.
    static std::vector<Vec2> BuildPathPoints(Vec2 start, Vec2 end);
    // The half circle about centre with the given radius: count points from the angle 180 degrees onwards.
    static std::vector<plat::engine::Vector3> ArcPoints(plat::engine::Vector3 centre, float radius, int count);
    static plat::engine::Vector3 Bezier(plat::engine::Vector3 p0, plat::engine::Vector3 p1, plat::engine::Vector3 p2,
                                        float t);

    // State of the play, for the click layer and tests.
    int CoinCount() const { return coinCount_; }
    int LaunchIndex() const { return launchIndex_; }
    const std::vector<std::shared_ptr<IconLoaderCom>>& Coins() const { return coins_; }
    const std::shared_ptr<plat::toolkit::GComponent>& FlyLayer() const { return flyLayer_; }
    const std::shared_ptr<plat::toolkit::GPath>& FlyPath() const { return flyPath_; }

private:
    GoldFlyManager() = default;

    void Launch(const std::shared_ptr<plat::toolkit::GComponent>& parent, Rect startRect, Rect endRect);
    void CreateLayer(const std::shared_ptr<plat::toolkit::GComponent>& parent);
    void BuildPath();
    void CreateCoin();
    void StartAfterDelay();
    void StartLaunching();
    void LaunchNext();
    // The launch timer's catch-up after a pause: the runs it missed launch now, so the last coin still flies
    // and its arrival still completes the play.
    void CatchUpLaunches(int missedRuns);
    void OnCoinArrived();
    void Cleanup();
    void CancelTimers();
    void Complete();

    // Kept as the coin fly's own measures; the scatter radius served an operation nothing calls.
    Vec2 coinSize_{69, 74};
    float scatterRadius_ = 130;
    int coinCount_ = 14;
    std::shared_ptr<plat::toolkit::GComponent> flyLayer_;
    Rect startRect_;
    Rect endRect_;
    std::vector<std::shared_ptr<IconLoaderCom>> coins_;
    std::shared_ptr<plat::toolkit::GPath> flyPath_;
    std::map<std::string, std::pair<Rect, Rect>> panelRects_;
    int launchIndex_ = 0;
    plat::engine::Vector3 arcEnd_;

    bool playing_ = false;
    int delayTimerId_ = 0;
    int launchTimerId_ = 0;
};

}  // namespace seekpix
