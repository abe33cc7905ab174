#pragma once
// One cell of the picture list: the cell's frame shows its picture, when it has one.
#include <memory>

#include "game/game/Beauty.h"
#include "ui/bindings/collection/CollectionItemCom.h"
#include "ui/bindings/collection/CollectionPictureCom.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class CollectionItemView : public BaseViewCom {
public:
    // The cell's picture; none for a cell beyond the list of pictures.
    std::shared_ptr<Beauty> Picture;

    const std::shared_ptr<CollectionItemCom>& Cell() const { return cell_; }

    void Show();

protected:
    void Bind() override;
    void OnRefresh() override { Show(); }

private:
    std::shared_ptr<CollectionItemCom> cell_;
    std::shared_ptr<CollectionPictureCom> frame_;
    // Kept with the class; nothing reads them.
    bool unusedFlagA_ = false;
    bool unusedFlagB_ = false;
};

}  // namespace seekpix
