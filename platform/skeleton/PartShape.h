#pragma once
namespace plat::skeleton {

// How a part is drawn: a filled rectangle or ellipse of its colour, or an image tinted by its colour and
// stretched over the part's size.
enum class PartShape { Rectangle, Ellipse, Image };

}  // namespace plat::skeleton
