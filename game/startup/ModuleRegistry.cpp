/*
 * Keeps the facades as a table of names and factories and walks it to register or remove them.
 * Building the table creates no facade: each is made when RegisterAll calls its slot's factory,
 * and goes straight to the base registry's Register.
 */
#include "game/startup/ModuleRegistry.h"

#include "ads/ADFacade.h"
#include "game/collection/ThemesFacade.h"
#include "game/finish/FinishedFacade.h"
#include "game/game/GameFacade.h"
#include "game/loading/LoadingFacade.h"
#include "game/login/LoginViewFacade.h"
#include "game/mainview/MainViewFaced.h"
#include "game/prompt/GeneralPromptFacade.h"
#include "game/shop/ShopFacade.h"
#include "game/setting/SettingFacade.h"
#include "game/story/StroyFacade.h"

namespace seekpix {
namespace {

// Returns the base pointer type, so that one instantiation per facade fits Slot::create.
template <class T>
std::shared_ptr<BaseFacade> Make() {
    return std::make_shared<T>();
}

}  // namespace

ModuleRegistry& ModuleRegistry::Instance() {
    // The object is never deleted, so its destructor does not run among those of other statics at
    // exit.
    static ModuleRegistry* const registry = new ModuleRegistry();  // kept for the process's life
    return *registry;
}

const std::vector<ModuleRegistry::Slot>& ModuleRegistry::Slots() {
    static const std::vector<Slot> slots = {
        {ADFacade::NAME, Make<ADFacade>},
        {LoginViewFacade::NAME, Make<LoginViewFacade>},
        {MainViewFaced::NAME, Make<MainViewFaced>},
        {GeneralPromptFacade::NAME, Make<GeneralPromptFacade>},
        {SettingFacade::NAME, Make<SettingFacade>},
        {FinishedFacade::NAME, Make<FinishedFacade>},
        {ThemesFacade::NAME, Make<ThemesFacade>},
        {ShopFacade::NAME, Make<ShopFacade>},
        {LoadingFacade::NAME, Make<LoadingFacade>},
        {GameFacade::NAME, Make<GameFacade>},
        {StroyFacade::NAME, Make<StroyFacade>},
    };
    return slots;
}

void ModuleRegistry::RegisterAll() {
    // A slot without a factory is passed over, since calling an empty std::function throws.
    for (const Slot& slot : Slots())
        if (slot.create) Register(slot.create());
}

void ModuleRegistry::RemoveAll() {
    // Goes by name in the same forward order as registration, not in reverse.
    for (const Slot& slot : Slots()) Remove(slot.name);
}

}  // namespace seekpix
