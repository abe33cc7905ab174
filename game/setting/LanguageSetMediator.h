#pragma once
// The settings' language list: every language of the language table, the current one selected; a tap on a
// language applies and announces it at once, and the list stays until its close button.
#include <map>
#include <memory>
#include <vector>

#include "game/setting/LanguageItemData.h"
#include "game/setting/LanguageSetItem.h"
#include "ui/bindings/setting/LanguageSetPanelCom.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class SettingViewPorxy;

class LanguageSetMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "LanguageSetMediator";
    static constexpr const char* RowName = "LanguageSetItem";
    static constexpr int TitleTextId = 1040009;

    LanguageSetMediator();

    void AddEventListeners() override;
    void InitView() override;
    void InitData() override;
    void OnShow() override;
    void OnSafeAreaInset() override;
    void OnViewReady() override;
    void OnMaskClick() override;
    void DisposeView() override;

    void OnCloseClick();
    void RenderSetRow(int index, const std::shared_ptr<plat::toolkit::GObject>& row);
    void OnLanguageItemClick();
    // Like the picker's; nothing calls them.
    void MoveToTop(const std::shared_ptr<LanguageSetItem>& widget, int index);
    std::shared_ptr<LanguageItemData> FindOption(int id) const;

    const std::shared_ptr<LanguageSetPanelCom>& Panel() const { return view_; }
    const std::map<int, std::shared_ptr<LanguageSetItem>>& Items() const { return items_; }

private:
    // In the design's declaration order.
    std::shared_ptr<LanguageSetPanelCom> view_;
    std::map<int, std::shared_ptr<LanguageSetItem>> items_;
    std::vector<std::shared_ptr<LanguageItemData>> options_;
    std::shared_ptr<SettingViewPorxy> settingProxy_;
    int pickedLanguage_ = LanguageItemData::UnknownLanguage;
    int pickedId_ = 0;
    std::shared_ptr<LanguageItemData> pickedOption_;

    int closeToken_ = 0;
    int itemClickToken_ = 0;
};

}  // namespace seekpix
