#pragma once
// A named data holder kept by the facade. Subclasses hold their module's data in their own fields; Data is
// the framework's own slot for a value of any kind.
#include <any>
#include <string>

namespace plat::mvc {

class Proxy {
public:
    explicit Proxy(std::string name, std::any data = {}) : name_(std::move(name)), Data(std::move(data)) {}
    virtual ~Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    const std::string& ProxyName() const { return name_; }

    // Called by the facade right after the proxy is stored, and right after it is taken out.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string name_;

public:
    std::any Data;
};

}  // namespace plat::mvc
