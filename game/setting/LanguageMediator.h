#pragma once
// The language picker of the way in: the languages of the language table and a native-ad area. A pick
// applies its language at once and moves it to the top of the list; the confirm button (shown from the first
// pick), or 5 s after the first pick whatever follows, closes the picker, announces the language and starts
// the story.
#include <map>
#include <memory>
#include <vector>

#include "ads/native/NativeADPanel.h"
#include "game/setting/LanguageItemData.h"
#include "game/setting/LanguageSelectItem.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GList.h"
#include "ui/framework/BaseMediator.h"

namespace seekpix {

class SettingViewPorxy;

class LanguageMediator : public BaseMediator {
public:
    static constexpr const char* NAME = "LanguageMediator";
    static constexpr const char* InsetGraphName = "insetGraph";
    static constexpr const char* ConfirmButtonName = "confirmButton";
    static constexpr const char* LanguageListName = "languageList";
    static constexpr const char* AdAreaName = "adArea";
    static constexpr const char* RowName = "LanguageSelectItem";
    static constexpr double AutoConfirmSeconds = 5;

    LanguageMediator();

    void OnSafeAreaInset() override;
    void InitData() override;
    void InitView() override;
    void OnShow() override;
    void DisposeView() override;
    void OnMaskClick() override;

    void FillList();
    void RenderRow(int index, const std::shared_ptr<plat::toolkit::GObject>& row);
    void OnLanguageItemClick();
    void StartAutoConfirm();
    void CancelAutoConfirm();
    void ConfirmLanguage();
    void OnAutoConfirm();
    void MoveToTop(const std::shared_ptr<LanguageSelectItem>& widget, int index);
    std::shared_ptr<LanguageItemData> FindOption(int id) const;

    const std::shared_ptr<plat::toolkit::GButton>& ConfirmButton() const { return confirmButton_; }
    const std::shared_ptr<plat::toolkit::GList>& LanguageList() const { return languageList_; }
    const std::map<int, std::shared_ptr<LanguageSelectItem>>& Items() const { return items_; }
    int PickedLanguage() const { return pickedLanguage_; }
    int AutoConfirmTimerId() const { return autoConfirmTimerId_; }
    const std::shared_ptr<NativeADPanel>& NativePanel() const { return nativePanel_; }

private:
    // In the design's declaration order.
    std::shared_ptr<plat::toolkit::GGraph> insetGraph_;
    std::shared_ptr<plat::toolkit::GButton> confirmButton_;
    std::shared_ptr<plat::toolkit::GList> languageList_;
    std::map<int, std::shared_ptr<LanguageSelectItem>> items_;
    std::vector<std::shared_ptr<LanguageItemData>> options_;
    std::shared_ptr<SettingViewPorxy> settingProxy_;
    int pickedLanguage_ = LanguageItemData::UnknownLanguage;
    int pickedId_ = 0;
    std::shared_ptr<LanguageItemData> pickedOption_;
    std::shared_ptr<plat::toolkit::GComponent> adArea_;
    std::shared_ptr<NativeADPanel> nativePanel_;
    int autoConfirmTimerId_ = 0;
    bool autoConfirmStarted_ = false;

    int confirmToken_ = 0;
    int itemClickToken_ = 0;
};

}  // namespace seekpix
