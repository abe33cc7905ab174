#pragma once
// A gear ties one property group of an object to a controller of its parent: per page, whether the object
// shows (Display), where it stands (XY) or how it looks (Look: alpha and touchability). Pages without a
// stored value use the value the object had when the gear was set up.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"

namespace plat::toolkit {

class Controller;
class GObject;

class Gear {
public:
    enum Type { Display = 0, XY = 1, Look = 2 };

    struct Value {
        engine::Vector2 xy;
        float alpha = 1;
        bool touchable = true;
    };

    Gear(GObject& owner, Type type) : owner_(owner), type_(type) {}

    Type type() const { return type_; }
    Controller* controller() const { return controller_.lock().get(); }
    void SetController(const std::shared_ptr<Controller>& controller);

    // Display: the page ids on which the object shows. XY and Look: per-page values.
    std::vector<std::string> visiblePages;
    void SetValue(const std::string& pageId, Value value) { values_[pageId] = value; }
    void SetDefault(Value value) { default_ = value; }

    // Sets the owner's property group for the controller's current page.
    void Apply();
    // The owner moved or changed look outside a gear: remember it for the current page.
    void UpdateFromOwner();
    bool ShowsOnCurrentPage() const;

private:
    GObject& owner_;
    Type type_;
    std::weak_ptr<Controller> controller_;
    std::map<std::string, Value> values_;
    Value default_;
};

}  // namespace plat::toolkit
