/*
 * Holds the fixed table through which the package manager resolves a package name. Its lookup
 * takes the first entry whose last path part matches, so package names have to be unique across
 * folders.
 */
#include "ui/packages/UIPackageList.h"

namespace seekpix {

const std::vector<std::string>& UIPackageList::Paths() {
    static const std::vector<std::string> paths = {
        "Panel_Shared/Panel_Shared",     "Panel_Common/Panel_Common",   "Panel_Login/Panel_Login",
        "Panel_MainView/Panel_MainView", "Panel_Collection/Panel_Collection", "Panel_CardList/Panel_CardList",
        "Panel_Finish/Panel_Finish",     "Panel_Game/Panel_Game",       "Panel_Loading/Panel_Loading",
        "Panel_Prompt/Panel_Prompt",     "Panel_Setting/Panel_Setting", "Panel_Story/Panel_Story",
        "Panel_Shop/Panel_Shop",         "Panel_Ad/Panel_Ad",
    };
    return paths;
}

}  // namespace seekpix
