#pragma once
// The story conversation: one line at a time, its text typed out one character each 0.05 s and its picture
// or video above it; the continue button shows once a line is typed. Continuing from the lines whose index
// is 2 or 4 asks for the story's interstitial first, and the next line waits for it; continuing from the
// last line closes the story and enters the main-view state.
#include <deque>
#include <memory>

#include "ads/ADPlacement.h"
#include "game/story/ConversationData.h"
#include "platform/toolkit/TypingEffect.h"
#include "ui/bindings/story/ConversationPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class StoryProxy;

class ConversationMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "ConversationMediator";
    static constexpr float TypingInterval = 0.05f;
    static constexpr const char* NoLinesText =
        "ConversationMediator: the story table has no line of the original guide; the story ends at once";

    ConversationMediator();

    void OnSafeAreaInset() override;
    void AddEventListeners() override;
    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;

    void ShowLine(const std::shared_ptr<ConversationData>& line);
    void OnTypingStep();
    void OnContinueClick();
    bool CheckAdGate(int index);
    void OnADPlayComplete(ADPlacement placement, int value);

    const std::shared_ptr<ConversationPanelCom>& Panel() const { return view_; }
    const std::shared_ptr<ConversationData>& CurrentLine() const { return currentLine_; }
    std::size_t LinesLeft() const { return lineQueue_.size(); }

private:
    void LoadLines();
    void OnLanguageComplete() {}
    void StopTyping();
    void SetContinueVisible(bool visible);
    void EndStory();

    // In the design's declaration order.
    std::shared_ptr<ConversationPanelCom> view_;
    std::shared_ptr<StoryProxy> storyProxy_;
    std::deque<std::shared_ptr<ConversationData>> lineQueue_;
    std::shared_ptr<ConversationData> currentLine_;
    std::unique_ptr<plat::toolkit::TypingEffect> typewriter_;

    int continueToken_ = 0;
    int typingTimerId_ = 0;
};

}  // namespace seekpix
