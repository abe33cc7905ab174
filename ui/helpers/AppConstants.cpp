/*
 * Supplies the computed app constants and the random cohort choice.
 */
#include "ui/helpers/AppConstants.h"

#include "platform/engine/Screen.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

float AppConstants::ScreenColumns() {
    // Computed once and then kept: a width of 1080 gives 7.4, even if the screen changes later.
    static const float columns = static_cast<float>(plat::engine::Screen::width()) / 200 + 2;
    return columns;
}

std::string AppConstants::PickCohort() {
    if (CohortLabels.empty()) return {};
    return CohortLabels[static_cast<std::size_t>(GameUtil::RandomIndex(static_cast<int>(CohortLabels.size())))];
}

void AppConstants::EnsureCohort() {
    // Does nothing until a handler is installed.
    if (EnsureCohortHandler) EnsureCohortHandler();
}

}  // namespace seekpix
