#pragma once
// The Pictures tab: the pictures of completed levels, in the order the game rules keep them, each cell
// opening the picture's preview; with the gold counter (a click opens the shop), the hint counter and the
// settings button. The main menu hosts the view in its Pictures page. Every open (each build of the module)
// rebuilds the list; a click on a cell opens one preview, however often the list was rebuilt.
#include <memory>
#include <vector>

#include "game/collection/CollectionItemView.h"
#include "game/game/Beauty.h"
#include "game/mainview/ResItemView.h"
#include "ui/bindings/collection/CollectionPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class GameProxy;

class CollectionMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "CollectionMediator";

    CollectionMediator();

    void InitData() override;
    void InitView() override;
    void OnSafeAreaInset() override;
    void OnShow() override;
    void DisposeView() override;

    void RefreshList();
    void RenderItem(int index, const std::shared_ptr<plat::toolkit::GObject>& cell);
    void OnListItemClick();

    const std::shared_ptr<CollectionPanelCom>& Panel() const { return panel_; }
    const std::shared_ptr<ResItemView>& GoldCounter() const { return goldCounter_; }
    const std::shared_ptr<ResItemView>& HintCounter() const { return hintCounter_; }
    const std::shared_ptr<std::vector<std::shared_ptr<CollectionItemView>>>& ItemViews() const { return itemViews_; }

private:
    void BindButtons();
    void UnbindButtons();
    void OnGoldLabelClick() {}
    void OnSettingClick();

    std::shared_ptr<CollectionPanelCom> panel_;
    // Kept with the class; nothing reads them.
    float unusedA_ = 0;
    float unusedB_ = 0;
    std::shared_ptr<ResItemView> goldCounter_;
    std::shared_ptr<ResItemView> hintCounter_;
    std::shared_ptr<std::vector<std::shared_ptr<CollectionItemView>>> itemViews_;
    std::shared_ptr<GameProxy> gameProxy_;
    // The game rules' own list (GameProxy::Collection), so a picture completed since shows at the next open.
    const std::vector<std::shared_ptr<Beauty>>* pictures_ = nullptr;

    int goldLabelToken_ = 0;
    int settingToken_ = 0;
    int itemClickToken_ = 0;
};

}  // namespace seekpix
