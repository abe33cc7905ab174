#pragma once
// Types a text field's text out: Start hides it, each Print shows one more character, Cancel shows it all.
// The caller drives Print (the story does so from a UI timer).
#include <memory>

namespace plat::toolkit {

class GTextField;

class TypingEffect {
public:
    explicit TypingEffect(std::shared_ptr<GTextField> field) : field_(std::move(field)) {}

    void Start();
    // Shows the next character; false once the whole text is shown (also when the field is gone).
    bool Print();
    void Cancel();
    bool typing() const { return typing_; }

private:
    std::weak_ptr<GTextField> field_;
    int printed_ = 0;
    bool typing_ = false;
};

}  // namespace plat::toolkit
