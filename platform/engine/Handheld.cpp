#include "platform/engine/Handheld.h"

namespace plat::engine {
namespace {
int& Count() {
    static int count = 0;
    return count;
}
}  // namespace

void Handheld::Vibrate() { ++Count(); }
int Handheld::vibrationCount() { return Count(); }
void Handheld::Reset() { Count() = 0; }

}  // namespace plat::engine
