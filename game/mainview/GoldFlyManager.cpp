#include "game/mainview/GoldFlyManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "game/mainview/UserResourceType.h"
#include "platform/toolkit/EaseType.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTweener.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

using plat::engine::Vector3;

void GoldFlyManager::RegisterRects(const std::string& panelKey, Rect startRect, Rect endRect) {
    panelRects_[panelKey] = {startRect, endRect};
}

bool GoldFlyManager::HasRects(const std::string& panelKey) const { return panelRects_.count(panelKey) != 0; }

void GoldFlyManager::Play(const std::shared_ptr<plat::toolkit::GComponent>& parent, const std::string& panelKey,
                          int amount) {
    const auto it = panelRects_.find(panelKey);
    if (it == panelRects_.end()) return;
    // The fields serve one play at a time: the play under way ends first, so that its completion (and the
    // gold it stands for) is not lost when this one takes its layer and coins.
    FinishPlay();
    coinCount_ = amount / GoldPerCoin;
    Launch(parent, it->second.first, it->second.second);
}

void GoldFlyManager::FinishPlay() {
    if (!playing_) return;
    launchIndex_ = 0;
    Cleanup();
    Complete();
}

void GoldFlyManager::Launch(const std::shared_ptr<plat::toolkit::GComponent>& parent, Rect startRect, Rect endRect) {
    playing_ = true;
    EventCenter::Broadcast(EventId::GoldAnim_StartPlayGoldAnima);
    launchIndex_ = 0;
    // Too little for one coin: there is nothing to fly and no arrival to end the play, so it ends now.
    if (coinCount_ <= 0) {
        Complete();
        return;
    }
    CreateLayer(parent);
    startRect_ = startRect;
    endRect_ = endRect;
    BuildPath();
    for (int i = 0; i < coinCount_; ++i) CreateCoin();
    StartAfterDelay();
}

void GoldFlyManager::CreateLayer(const std::shared_ptr<plat::toolkit::GComponent>& parent) {
    flyLayer_ = std::make_shared<plat::toolkit::GComponent>();
    flyLayer_->name = "GoldFlyLayer";
    const auto& root = plat::toolkit::GRoot::inst();
    flyLayer_->SetSize(root.width(), root.height());
    flyLayer_->SetXY(0, 0);
    if (parent) parent->AddChild(flyLayer_);
}

std::vector<Vector3> GoldFlyManager::ArcPoints(Vector3 centre, float radius, int count) {
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double angle = std::numbers::pi + std::numbers::pi * i / count;
        points.push_back({static_cast<float>(centre.x + std::cos(angle) * radius),
                          static_cast<float>(centre.y - std::sin(angle) * radius), 0});
    }
    return points;
}

Vector3 GoldFlyManager::Bezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    const float u = 1 - t;
    return {u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y,
            u * u * p0.z + 2 * t * u * p1.z + t * t * p2.z};
}

std::vector<GoldFlyManager::Vec2> GoldFlyManager::BuildPathPoints(Vec2 s, Vec2 e) {
    const Vector3 arcEnd{s.x + 2 * ArcRadius, s.y, 0};
    std::vector<Vector3> points = ArcPoints({s.x + ArcRadius, s.y, 0}, ArcRadius, ArcPointCount);
    points.push_back(arcEnd);
    // The control point never lies left of the arc's end, so a target to the left makes the coins swing
    // right before they come back.
    const Vector3 control{std::max(s.x + 2 * ArcRadius, e.x), std::min(s.y, e.y) + std::abs(s.y - e.y) * 0.5f, 0};
    const Vector3 target{e.x, e.y, 0};
    for (int i = 1; i <= CurvePointCount; ++i)
        points.push_back(Bezier(arcEnd, control, target, static_cast<float>(i) / CurvePointCount));
    std::vector<Vec2> flat;
    flat.reserve(points.size());
    for (const auto& p : points) flat.push_back({p.x, p.y});
    return flat;
}

void GoldFlyManager::BuildPath() {
    const Vec2 s{startRect_.x, startRect_.y};
    arcEnd_ = {s.x + 2 * ArcRadius, s.y, 0};
    flyPath_ = std::make_shared<plat::toolkit::GPath>(BuildPathPoints(s, {endRect_.x, endRect_.y}));
}

void GoldFlyManager::CreateCoin() {
    auto coin = IconLoaderCom::CreateInstance();
    if (!coin) return;
    coin->SetSize(startRect_.width, startRect_.height);
    coin->SetXY(startRect_.x, startRect_.y);
    if (coin->m_icon) {
        coin->m_icon->SetURL(BaseViewCom::GetResourceIcon(static_cast<int>(UserResourceType::Gold)));
        // The icon fills its coin while the coin grows or shrinks in flight.
        coin->m_icon->SetSize(coin->width(), coin->height());
        coin->m_icon->AddRelation(*coin, plat::toolkit::RelationType::Size);
    }
    // Later coins lie under earlier ones.
    if (flyLayer_) flyLayer_->AddChildAt(coin, 0);
    coins_.push_back(std::move(coin));
}

void GoldFlyManager::StartAfterDelay() {
    // A one-shot delay runs late after a pause, never dropped, so it needs no catch-up of its own.
    delayTimerId_ = TimerUtil::AddTimer(
        [this] {
            delayTimerId_ = 0;
            StartLaunching();
        },
        StartDelaySeconds, TimerUnit::Second, 1);
}

void GoldFlyManager::StartLaunching() {
    launchIndex_ = 0;
    launchTimerId_ = TimerUtil::AddTimer([this] { LaunchNext(); }, LaunchIntervalSeconds, TimerUnit::Second,
                                         coinCount_, [this](int missedRuns) { CatchUpLaunches(missedRuns); });
}

void GoldFlyManager::LaunchNext() {
    // The catch-up may have launched coins whose runs the timer still makes.
    if (launchIndex_ >= coinCount_ || launchIndex_ >= static_cast<int>(coins_.size())) return;
    const auto& coin = coins_[static_cast<std::size_t>(launchIndex_)];
    if (coin) {
        coin->TweenMoveOnPath(flyPath_, FlightSeconds).SetEase(plat::toolkit::EaseType::Linear).OnComplete(
            [this](plat::toolkit::GTweener&) { OnCoinArrived(); });
        coin->TweenResize(coinSize_, FlightSeconds).SetEase(plat::toolkit::EaseType::Linear);
    }
    ++launchIndex_;
}

void GoldFlyManager::CatchUpLaunches(int missedRuns) {
    for (int i = 0; i < missedRuns; ++i) LaunchNext();
}

void GoldFlyManager::OnCoinArrived() {
    EventCenter::Broadcast<UserResourceType, int, float, bool>(EventId::MainView_UpdateMoneyByAnimation,
                                                               UserResourceType::Gold, GoldPerCoin, 0.0f, false);
    if (launchIndex_ != coinCount_) return;
    launchIndex_ = 0;
    Cleanup();
    Complete();
}

void GoldFlyManager::Cleanup() {
    CancelTimers();
    // Disposing the coins ends the flights still under way, without their arrivals.
    for (const auto& coin : coins_)
        if (coin) coin->Dispose();
    coins_.clear();
    if (flyLayer_) flyLayer_->Dispose();
    flyLayer_.reset();
    if (flyPath_) flyPath_->Clear();
    flyPath_.reset();
}

void GoldFlyManager::CancelTimers() {
    if (delayTimerId_ != 0) TimerUtil::RemoveTimer(delayTimerId_);
    if (launchTimerId_ != 0) TimerUtil::RemoveTimer(launchTimerId_);
    delayTimerId_ = 0;
    launchTimerId_ = 0;
}

void GoldFlyManager::Complete() {
    playing_ = false;
    EventCenter::Broadcast(EventId::GoldAnima_PlayGoldAnimaComplete);
}

}  // namespace seekpix
