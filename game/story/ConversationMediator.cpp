/*
 * Drives the conversation panel from its own queue of lines. InitData fills the queue, InitView
 * wires up the button and the typewriter, and OnShow takes the first line; after that each
 * accepted click on the continue button takes the next one from the front. currentLine_ is the
 * line last taken, which after a gated click is not yet on screen.
 */
#include "game/story/ConversationMediator.h"

#include "core/events/EventCenter.h"
#include "core/framework/MediatorUtil.h"
#include "game/story/StoryProxy.h"
#include "game/story/VideoPlayManager.h"
#include "platform/engine/Debug.h"
#include "platform/toolkit/Timers.h"
#include "ui/helpers/UIHelper.h"

namespace seekpix {

ConversationMediator::ConversationMediator() : BaseMediator(NAME) {}

void ConversationMediator::OnSafeAreaInset() {
    if (view_ && view_->m_insetGraph) view_->m_insetGraph->SetY(SafeAreaTop());
}

void ConversationMediator::AddEventListeners() {
    AddEventListener(EventId::Setting_SetLanguageComplete, Callback<>(this, &ConversationMediator::OnLanguageComplete));
    AddEventListener(EventId::Ad_OnADPlayComplete, Callback<ADPlacement, int>(this, &ConversationMediator::OnADPlayComplete));
}

void ConversationMediator::InitData() { LoadLines(); }

void ConversationMediator::LoadLines() {
    storyProxy_ = MediatorUtil::Retrieve<StoryProxy>(this, StoryProxy::NAME);
    if (!storyProxy_) return;
    lineQueue_.clear();
    // Only pointers are copied, so taking lines off this queue leaves the proxy's list whole for
    // the next opening.
    for (const auto& line : storyProxy_->GetLines())
        if (line && line->Role == ConversationRole::OriginalGuide) lineQueue_.push_back(line);
}

void ConversationMediator::InitView() {
    view_ = std::dynamic_pointer_cast<ConversationPanelCom>(View());
    if (!view_) return;
    if (view_->m_continueButton)
        continueToken_ = view_->m_continueButton->onClick.Add([this](plat::toolkit::EventContext&) { OnContinueClick(); });
    typewriter_ = std::make_unique<plat::toolkit::TypingEffect>(view_->m_lineText);
    SetContinueVisible(false);
}

void ConversationMediator::OnShow() {
    SetContinueVisible(false);
    if (lineQueue_.empty()) {
        // Nothing to tell: the story ends as it ends after its last line.
        plat::engine::Debug::LogWarning(NoLinesText);
        EndStory();
        return;
    }
    currentLine_ = lineQueue_.front();
    lineQueue_.pop_front();
    ShowLine(currentLine_);
}

void ConversationMediator::DisposeView() {
    // Token 0 means no handler was added. The handler captures this mediator, so it has to leave
    // the button here.
    if (view_ && view_->m_continueButton && continueToken_) view_->m_continueButton->onClick.Remove(continueToken_);
    continueToken_ = 0;
    // The typing timer calls back into this mediator: it must not outlive it.
    StopTyping();
}

void ConversationMediator::ShowLine(const std::shared_ptr<ConversationData>& line) {
    if (!line || !view_) return;
    const std::string text = line->GetText();
    if (text.empty()) {
        // A line without text has nothing to type, so the player can continue at once.
        SetContinueVisible(true);
    } else {
        if (view_->m_state) view_->m_state->SetSelectedIndex(0, false);
        if (view_->m_lineText) view_->m_lineText->SetText(text);
        typewriter_->Start();
        // Removes a timer left from an earlier line, so that a single timer drives the typewriter.
        StopTyping();
        typingTimerId_ = plat::toolkit::Timers::inst().Add(TypingInterval, 0, [this] { OnTypingStep(); });
    }
    if (line->Picture) UIHelper::SetSprite(view_->m_picture.get(), line->Picture);
    // The video goes to the same loader as the picture and is set after it. With a null clip,
    // PlayClip returns before it touches the loader.
    if (!line->VideoPath.empty() && view_->m_picture) {
        view_->m_picture->fill = plat::toolkit::FillType::ScaleMatchWidth;
        VideoPlayManager::Instance().PlayClip(line->GetVideoClip(), view_->m_picture);
    }
}

void ConversationMediator::OnTypingStep() {
    if (typewriter_ && typewriter_->Print()) return;
    StopTyping();
    SetContinueVisible(true);
}

void ConversationMediator::OnContinueClick() {
    // Tested before the ad gate, so the last line ends the story without asking for an ad,
    // whatever its index.
    if (lineQueue_.empty()) {
        EndStory();
        return;
    }
    if (view_ && view_->m_state) view_->m_state->SetSelectedIndex(1, false);
    // currentLine_ is still the line being left, so its index decides; with no line, -1 passes
    // without an ad.
    const bool gate = CheckAdGate(currentLine_ ? currentLine_->Index : -1);
    SetContinueVisible(false);
    currentLine_ = lineQueue_.front();
    lineQueue_.pop_front();
    // When gated, the line taken is only stored in currentLine_, and OnADPlayComplete shows it
    // later.
    if (!gate) ShowLine(currentLine_);
}

bool ConversationMediator::CheckAdGate(int index) {
    if (index != 2 && index != 4) return false;
    EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, ADPlacement::InterAD_story);
    return true;
}

void ConversationMediator::OnADPlayComplete(ADPlacement placement, int) {
    if (placement == ADPlacement::InterAD_story && currentLine_) ShowLine(currentLine_);
}

void ConversationMediator::StopTyping() {
    // Id 0 stands for no timer, so a second call removes nothing.
    if (typingTimerId_ != 0) plat::toolkit::Timers::inst().Remove(typingTimerId_);
    typingTimerId_ = 0;
}

void ConversationMediator::SetContinueVisible(bool visible) {
    if (view_ && view_->m_continueButton) view_->m_continueButton->SetVisible(visible);
}

void ConversationMediator::EndStory() {
    // Closing removes this mediator from the framework: it must outlive its own handler.
    const auto keep = Self();
    EventCenter::Broadcast(EventId::Story_CloseConversationMediator);
    EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, true);
}

}  // namespace seekpix
