/*
 * Builds an item's address and, for images, a texture reference whose region covers the whole
 * picture; other types get a default one.
 */
#include "platform/toolkit/PackageItem.h"

#include "platform/toolkit/UIPackage.h"

namespace plat::toolkit {

std::string PackageItem::url() const { return "ui://" + packageId + desc.id; }

TextureRef PackageItem::texture() const {
    TextureRef t;
    if (desc.type != PackageItemType::Image) return t;
    t.address = url();
    t.assetName = desc.file;
    // If the package is gone, the source keeps its default while the address, file name and size
    // are still filled in.
    if (const auto package = owner.lock()) t.source = package->resourceSource();
    t.width = desc.width;
    t.height = desc.height;
    t.region = {0, 0, static_cast<float>(desc.width), static_cast<float>(desc.height)};
    t.scale9Grid = desc.scale9Grid;
    return t;
}

}  // namespace plat::toolkit
