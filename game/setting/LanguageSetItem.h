/*
 * Holds the option next to copies of its id and language, so the getters give defined values even
 * when no option is set.
 */
#pragma once
// One row of the settings' language list: a button that shows the language's name.
#include <memory>

#include "game/setting/LanguageItemData.h"
#include "ui/bindings/setting/LanguageSetItemCom.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class LanguageSetItem : public BaseViewCom {
public:
    void SetData(const std::shared_ptr<LanguageItemData>& option);
    const std::shared_ptr<LanguageItemData>& Data() const { return data_; }
    int Id() const { return id_; }
    int Language() const { return language_; }
    // Null before Bind, or when the bound view is not a LanguageSetItemCom.
    const std::shared_ptr<LanguageSetItemCom>& RowButton() const { return rowButton_; }

protected:
    void Bind() override;
    void OnRefresh() override;

private:
    std::shared_ptr<LanguageSetItemCom> rowButton_;
    std::shared_ptr<LanguageItemData> data_;
    // These defaults equal what SetData(nullptr) stores.
    int id_ = 0;
    int language_ = LanguageItemData::UnknownLanguage;
};

}  // namespace seekpix
