/*
 * Finds the picture frame inside a cell and draws the picture on it; Bind has to run before Show,
 * which does nothing without a frame.
 */
#include "game/collection/CollectionItemView.h"

#include "ui/helpers/UIHelper.h"

namespace seekpix {

void CollectionItemView::Bind() {
    cell_ = plat::toolkit::CastObject<CollectionItemCom>(view, "collection cell");
    frame_ = cell_ ? cell_->m_picture : nullptr;
}

void CollectionItemView::Show() {
    if (!Picture || !frame_ || !frame_->m_pictureLoader) return;
    UIHelper::SetSprite(frame_->m_pictureLoader.get(), Picture->GetSprite());
}

}  // namespace seekpix
