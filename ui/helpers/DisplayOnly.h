#pragma once
// Marks a field that the editor shows read-only. It has no effect when the game runs; it stays as the
// record of which fields are for display only.
namespace seekpix {

struct DisplayOnly {};

}  // namespace seekpix
