#pragma once
// The UI design resolution.
namespace seekpix {

struct DesignSize {
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;
};

}  // namespace seekpix
