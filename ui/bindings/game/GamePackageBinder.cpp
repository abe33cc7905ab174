/*
 * Maps the package URL of each game component class to a function that makes an empty instance.
 * When the toolkit builds a component with that URL, it takes the instance from this function and
 * lets its OnConstruct fill the fields. CreateInstance in these classes relies on this mapping for
 * its cast.
 */
#include "ui/bindings/game/GamePackageBinder.h"

#include "platform/toolkit/UIObjectFactory.h"
#include "ui/bindings/game/GameEffectHolderCom.h"
#include "ui/bindings/game/GameHintButtonCom.h"
#include "ui/bindings/game/GameIconButtonCom.h"
#include "ui/bindings/game/GamePanelCom.h"
#include "ui/bindings/game/HintPriceLabelCom.h"
#include "ui/bindings/game/LevelItemIconCom.h"
#include "ui/bindings/game/LifeOverPanelCom.h"
#include "ui/bindings/game/RetryButtonCom.h"
#include "ui/bindings/game/ReviveAdLabelCom.h"
#include "ui/bindings/game/ReviveButtonCom.h"

namespace seekpix {

// Has to run before the first game component is created. A new component class of the package
// needs its own entry here, keyed by its own URL.
void GamePackageBinder::BindAll() {
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ReviveButtonCom::URL,
                                                            [] { return std::make_shared<ReviveButtonCom>(); });
    // The panel expects its hint button and hint layer as their own classes, so GameHintButtonCom
    // and GameEffectHolderCom have to be registered as well.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(GamePanelCom::URL,
                                                            [] { return std::make_shared<GamePanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(HintPriceLabelCom::URL,
                                                            [] { return std::make_shared<HintPriceLabelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(ReviveAdLabelCom::URL,
                                                            [] { return std::make_shared<ReviveAdLabelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(GameIconButtonCom::URL,
                                                            [] { return std::make_shared<GameIconButtonCom>(); });
    // Nesting goes two levels deep here: the popup holds a ReviveButtonCom, which in turn holds a
    // ReviveAdLabelCom.
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LifeOverPanelCom::URL,
                                                            [] { return std::make_shared<LifeOverPanelCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(GameHintButtonCom::URL,
                                                            [] { return std::make_shared<GameHintButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(LevelItemIconCom::URL,
                                                            [] { return std::make_shared<LevelItemIconCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(RetryButtonCom::URL,
                                                            [] { return std::make_shared<RetryButtonCom>(); });
    plat::toolkit::UIObjectFactory::SetPackageItemExtension(GameEffectHolderCom::URL,
                                                            [] { return std::make_shared<GameEffectHolderCom>(); });
}

}  // namespace seekpix
