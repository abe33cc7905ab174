/*
 * Forwards a component's identity and transform queries to the scene object that owns it, so the
 * owner pointer must be set before they are called.
 */
#include "platform/engine/Component.h"

namespace plat::engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }
bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

}  // namespace plat::engine
