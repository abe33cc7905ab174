#pragma once
// What the UI layer asks of a package loader.
#include <memory>
#include <string>

namespace plat::toolkit {
class GObject;
}

namespace seekpix {

class IUIPackageLoader {
public:
    virtual ~IUIPackageLoader() = default;
    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual std::shared_ptr<plat::toolkit::GObject> CreateObject(const std::string& component, const std::string& package,
                                                                 bool onlyLoad) = 0;
    virtual bool Release(const std::string& component, const std::string& package) = 0;
};

}  // namespace seekpix
