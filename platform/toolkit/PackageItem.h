#pragma once
// One item of a loaded package: its description plus the package it belongs to.
#include <memory>
#include <string>

#include "platform/toolkit/PackageDescription.h"
#include "platform/toolkit/TextureRef.h"

namespace plat::toolkit {

class UIPackage;

// Objects keep their item alive (and the item only a weak link to its package), so an object that outlives
// the removal of its package still answers for its address.
struct PackageItem {
    std::weak_ptr<UIPackage> owner;
    std::string packageId;
    ItemDesc desc;

    const std::string& id() const { return desc.id; }
    const std::string& name() const { return desc.name; }
    PackageItemType type() const { return desc.type; }
    // "ui://" + package id + item id.
    std::string url() const;
    // For an image item: what the renderer draws.
    TextureRef texture() const;
};

}  // namespace plat::toolkit
