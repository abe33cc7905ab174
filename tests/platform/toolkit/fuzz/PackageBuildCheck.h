#pragma once
// What both package fuzz targets do with a description their reader accepted: add it as a package and build
// every component in it, each of which must build or fail with one of the engine's exceptions (an address
// into a package that is not loaded, nesting past the limit); the package is removed again afterwards.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace packagefuzz {

inline void BuildEveryComponent(std::span<const std::uint8_t> bytes) {
    using namespace plat::toolkit;
    std::shared_ptr<UIPackage> package;
    try {
        package = UIPackage::AddPackageFromBytes(bytes, nullptr);
        for (const auto& item : package->items()) {
            if (item->type() != PackageItemType::Component) continue;
            try {
                if (auto object = UIObjectFactory::NewObject(*item)) object->Dispose();
            } catch (const plat::engine::Exception&) {
            }
        }
    } catch (const plat::engine::Exception&) {
    }
    if (package) UIPackage::RemovePackage(package->id());
}

}  // namespace packagefuzz
