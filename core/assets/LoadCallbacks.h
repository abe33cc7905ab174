#pragma once
// The callback types of the declared load records.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/assets/Asset.h"

namespace seekpix {

struct SceneObjectLoadTask;

using LoadedObjectCallback = std::function<void(const std::shared_ptr<plat::engine::Asset>& loaded)>;
using AsyncLoadCallback = std::function<void(const std::string& path, SceneObjectLoadTask& task, const std::any& arg1,
                                             const std::any& arg2, const std::any& arg3)>;

}  // namespace seekpix
