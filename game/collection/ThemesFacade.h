#pragma once
// The collection module: the Pictures tab (CollectionMediator), hosted by the main menu, and the preview of
// one picture with its save to the gallery (DownloadMediator). Each build of the list re-opens it, which
// refreshes it; the main scene's exit removes it, and the preview's close button removes the preview.
//
// Collection_BuildDownloadMediator carries the picture as std::shared_ptr<Beauty>.
#include <memory>

#include "core/framework/BaseFacade.h"
#include "game/collection/CollectionProxy.h"
#include "game/game/Beauty.h"

namespace seekpix {

class ThemesFacade : public BaseFacade {
public:
    static constexpr const char* NAME = "ThemesFacade";

    ThemesFacade();

    void OnRegisterModule() override;
    void OnRemoveModule() override;

    void OnBuildCollectionMediator();
    void OnCloseCollectionMediator();
    void OnBuildDownloadMediator(std::shared_ptr<Beauty> picture);
    void OnCloseDownloadMediator();

private:
    std::shared_ptr<CollectionProxy> proxy_;
};

}  // namespace seekpix
