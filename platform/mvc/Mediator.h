#pragma once
// A named screen controller kept by the facade. ViewComponent is the framework's slot for the view it drives.
#include <any>
#include <string>

namespace plat::mvc {

class Mediator {
public:
    explicit Mediator(std::string name, std::any viewComponent = {})
        : name_(std::move(name)), viewComponent_(std::move(viewComponent)) {}
    virtual ~Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    const std::string& MediatorName() const { return name_; }
    const std::any& ViewComponent() const { return viewComponent_; }
    void SetViewComponent(std::any view) { viewComponent_ = std::move(view); }

    // Called by the facade right after the mediator is stored, and right after it is taken out.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string name_;
    std::any viewComponent_;
};

}  // namespace plat::mvc
