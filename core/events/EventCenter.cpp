/*
 * Does the type-independent work around the header's templates: checking adds and removals,
 * holding objects until broadcasts end, and counting broadcasts whose types did not fit. An add
 * passes OnListenerAdding before its list is rebuilt; a removal passes OnListenerRemoving,
 * rebuilds the list, then ends in OnListenerRemoved. The checks throw before the table changes, so
 * a refused call leaves it as it was.
 */
#include "core/events/EventCenter.h"

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

// Never destroyed, like the listener table: objects may be let go during static destruction.
std::vector<std::shared_ptr<const void>>& KeptObjects() {
    static auto* const kept = new std::vector<std::shared_ptr<const void>>();
    return *kept;
}

std::vector<EventCenter::SignatureMismatch>& Mismatches() {
    static auto* const mismatches = new std::vector<EventCenter::SignatureMismatch>();
    return *mismatches;
}

}  // namespace

void EventCenter::KeepAliveWhileBroadcasting(std::shared_ptr<const void> object) {
    // With no broadcast running, returning here drops this function's reference at once, which
    // frees the object if nobody else holds it.
    if (!object || broadcastDepth_ == 0) return;
    KeptObjects().push_back(std::move(object));
    keptObjects_ = true;
}

void EventCenter::ReleaseKeptObjects() {
    // Letting an object go may run code that broadcasts and keeps more objects: repeat until none is left.
    while (!KeptObjects().empty() && broadcastDepth_ == 0) {
        // The swap empties the shared vector first, so a destructor that keeps another object
        // pushes into that vector and not into the one being cleared.
        std::vector<std::shared_ptr<const void>> released;
        released.swap(KeptObjects());
        released.clear();
    }
    keptObjects_ = !KeptObjects().empty();
}


void EventCenter::RecordSignatureMismatch(EventId id, const CallbackSignature& broadcast,
                                          const CallbackSignature& listeners) {
    for (auto& m : Mismatches()) {
        // Signatures are compared by type, not by address alone, so repeats of one mismatch raise
        // a single count: three equal broadcasts give one record with count 3.
        if (m.id == id && SameSignature(*m.broadcast, broadcast) && SameSignature(*m.listeners, listeners)) {
            ++m.count;
            return;
        }
    }
    Mismatches().push_back({id, &broadcast, &listeners, 1});
}

const std::vector<EventCenter::SignatureMismatch>& EventCenter::SignatureMismatches() { return Mismatches(); }

void EventCenter::ClearSignatureMismatches() { Mismatches().clear(); }

void EventCenter::OnListenerAdding(EventId id, const CallbackSignature& signature) {
    const ListenerTable::Entry* entry = Table().Find(id);
    // An entry whose list is empty accepts any signature; the first listener added then fixes it
    // for the later ones.
    if (entry && entry->list && !SameSignature(entry->list->Signature(), signature)) {
        throw plat::engine::Exception(fmt::format(fmt::runtime(AddMismatchFormat), EventIdName(id),
                                                  entry->list->Signature().Name(), signature.Name()));
    }
    if (!entry) Table().FindOrAdd(id);
}

// True promises an entry with a non-empty list of this very signature, which RemoveListener relies
// on when it dereferences and casts the list. It does not promise that the listener is in that
// list; if it is absent, the list stays the same.
bool EventCenter::OnListenerRemoving(EventId id, const CallbackSignature& signature) {
    const ListenerTable::Entry* entry = Table().Find(id);
    if (!entry) return false;
    if (!entry->list) throw plat::engine::Exception(NoListenerText);
    if (!SameSignature(entry->list->Signature(), signature)) throw plat::engine::Exception(RemoveMismatchText);
    return true;
}

// Erasing the emptied entry makes a further removal for this id return quietly; an empty entry
// left in place would make it throw NoListenerText.
void EventCenter::OnListenerRemoved(EventId id) {
    const ListenerTable::Entry* entry = Table().Find(id);
    if (entry && !entry->list) Table().Erase(id);
}

}  // namespace seekpix
