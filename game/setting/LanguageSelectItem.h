#pragma once
// One row of the language picker: the language's flag and name, bound to the row by the children's names.
// The row's state controller (page 1: selected) and a click area over the row are offered for a picker that
// marks its rows itself; the picker shows its choice through the list's selection instead.
#include <memory>

#include "game/setting/LanguageItemData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class LanguageSelectItem : public BaseViewCom {
public:
    static constexpr const char* IconLoaderName = "iconLoader";
    static constexpr const char* NameTextName = "nameText";
    static constexpr const char* StateControllerName = "stateController";
    static constexpr const char* ClickAreaName = "LanguageSelectItemArea";

    ~LanguageSelectItem() override;

    void SetData(const std::shared_ptr<LanguageItemData>& option);
    const std::shared_ptr<LanguageItemData>& Data() const { return data_; }
    int Id() const { return id_; }
    int Language() const { return language_; }

    void SetSelected(bool selected);
    bool IsSelected() const;
    // A box collider of the object's size over the row's place, on a scene object that the row removes
    // when it is unbound; nothing for none.
    void AddClickArea(const std::shared_ptr<plat::toolkit::GObject>& sizedBy);

protected:
    void Bind() override;
    void OnRefresh() override;
    void Unbind() override;

private:
    std::shared_ptr<plat::toolkit::GLoader> iconLoader_;
    std::shared_ptr<plat::toolkit::GTextField> nameText_;
    std::shared_ptr<plat::toolkit::Controller> stateController_;
    std::shared_ptr<LanguageItemData> data_;
    int id_ = 0;
    int language_ = LanguageItemData::UnknownLanguage;
    plat::engine::Ref<plat::engine::SceneObject> clickArea_;
};

}  // namespace seekpix
