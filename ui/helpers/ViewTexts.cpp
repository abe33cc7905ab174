#include "ui/helpers/ViewTexts.h"

#include "core/events/EventCenter.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/TextSource.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

void ViewTexts::Install() {
    plat::toolkit::TextSource::Set(&GameUtil::GetText);
    // The listener table lives as long as the process, and so does this one listener.
    static ViewTexts listener;
    static const bool listening = [] {
        EventCenter::AddListener(EventId::Setting_SetLanguageComplete, &listener, &ViewTexts::OnLanguageChanged);
        return true;
    }();
    (void)listening;
}

void ViewTexts::OnLanguageChanged() { plat::toolkit::TextSource::ApplyTree(plat::toolkit::GRoot::inst()); }

}  // namespace seekpix
