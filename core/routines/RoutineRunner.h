#pragma once
// Lends the launcher's component to code that needs a host for work that resumes in later frames. The
// launcher sets itself as the host when the engine starts it.
//
// A routine is a task (plat::async::Task), already running up to its first wait when it is handed over. It
// goes on while its host exists, until it ends or is stopped; a stopped routine runs no more of its code and
// unwinds at the next continuation step. A routine that ends with an error is reported to the engine log as
// "Exception". Main thread only.
#include <cstddef>
#include <string>

#include "core/routines/Routine.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace seekpix {

class RoutineRunner {
public:
    static constexpr const char* NoHostText = "A routine needs a host, and there is none";

    static void SetHost(plat::engine::Component* host) { Host() = host; }
    // The host, or none before the launcher has started (or once its object is destroyed).
    static plat::engine::Ref<plat::engine::Component>& Host();

    // Runs the routine on the current host; Stop(name) finds it by its name. Without a host the routine is
    // stopped and plat::engine::InvalidStateException is thrown.
    static Routine Run(plat::async::Task routine, std::string name = {});
    // Stops the routine (nothing when it has ended).
    static void Stop(const Routine& routine);
    // Stops every running routine of that name; an empty name names none.
    static void Stop(const std::string& name);

    // Routines that have neither ended nor unwound after a stop.
    static std::size_t RunningCount();
};

}  // namespace seekpix
