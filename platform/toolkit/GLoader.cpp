/*
 * Resolves an address to a package image, or takes a texture directly, and works out where it is
 * drawn in the box. SetURL and SetTexture both replace texture_, and contentRect computes the
 * rectangle anew from it on each call.
 */
#include "platform/toolkit/GLoader.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/toolkit/UIPackage.h"

namespace plat::toolkit {

void GLoader::SetURL(const std::string& url) {
    url_ = url;
    // Dropped before the lookup, so a failed address does not leave the previous picture showing;
    // url_ still keeps the failed address.
    texture_ = {};
    if (url.empty()) return;
    const PackageItem* item = UIPackage::GetItemByURL(url);
    if (!item || item->type() != PackageItemType::Image) {
        plat::engine::Debug::LogError("UI loader '" + name + "': no image at " + url);
        return;
    }
    texture_ = item->texture();
}

void GLoader::SetTexture(TextureRef texture) {
    url_.clear();
    texture_ = std::move(texture);
}

engine::Rect GLoader::contentRect() const {
    // The region's size counts before that of the whole texture.
    const float cw = texture_.region.width > 0 ? texture_.region.width : static_cast<float>(texture_.width);
    const float ch = texture_.region.height > 0 ? texture_.region.height : static_cast<float>(texture_.height);
    const float w = width(), h = height();
    // Without content the whole box is returned, which also avoids dividing by zero below.
    if (cw <= 0 || ch <= 0) return {0, 0, w, h};
    float sx = 1, sy = 1;
    switch (fill) {
        case FillType::None: break;
        case FillType::Scale: sx = sy = std::min(w / cw, h / ch); break;
        case FillType::ScaleMatchHeight: sx = sy = h / ch; break;
        case FillType::ScaleMatchWidth: sx = sy = w / cw; break;
        case FillType::ScaleFree: sx = w / cw; sy = h / ch; break;
        // A 100x100 image in a 200x100 box becomes 200x200 here and overflows the box; Scale takes
        // the smaller factor and gives 100x100.
        case FillType::ScaleNoBorder: sx = sy = std::max(w / cw, h / ch); break;
    }
    const float dw = cw * sx, dh = ch * sy;
    float x = 0, y = 0;
    if (align == AlignType::Center) x = (w - dw) / 2;
    else if (align == AlignType::Right) x = w - dw;
    if (verticalAlign == VertAlignType::Middle) y = (h - dh) / 2;
    else if (verticalAlign == VertAlignType::Bottom) y = h - dh;
    return {x, y, dw, dh};
}

}  // namespace plat::toolkit
