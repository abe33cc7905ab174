#pragma once
// The exact argument list of a listener. Listeners of one event share one signature; a broadcast reaches them
// only when its own argument types form that very signature, so the comparison is of identity, never of
// convertibility (an enumeration and int differ, a class and its base differ).
#include <string>
#include <typeinfo>

namespace seekpix {

template <class... Args>
class Callback;

struct CallbackSignature {
    const std::type_info* type;  // typeid of Callback<Args...>

    // Readable name for error texts, e.g. "seekpix::Callback<seekpix::UserResourceType, int>".
    std::string Name() const;
};

// One object per argument list, so that signatures compare by address on the broadcast path.
template <class... Args>
inline const CallbackSignature kCallbackSignature{&typeid(Callback<Args...>)};

}  // namespace seekpix
