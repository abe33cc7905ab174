#include "core/events/EventCenter.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace seekpix {

void EventCenter::OnListenerAdding(EventId id, const CallbackSignature& signature) {
    const ListenerTable::Entry* entry = Table().Find(id);
    if (entry && entry->list && !SameSignature(entry->list->Signature(), signature)) {
        throw plat::engine::Exception(fmt::format(fmt::runtime(AddMismatchFormat), EventIdName(id),
                                                  entry->list->Signature().Name(), signature.Name()));
    }
    if (!entry) Table().FindOrAdd(id);
}

bool EventCenter::OnListenerRemoving(EventId id, const CallbackSignature& signature) {
    const ListenerTable::Entry* entry = Table().Find(id);
    if (!entry) return false;
    if (!entry->list) throw plat::engine::Exception(NoListenerText);
    if (!SameSignature(entry->list->Signature(), signature)) throw plat::engine::Exception(RemoveMismatchText);
    return true;
}

void EventCenter::OnListenerRemoved(EventId id) {
    const ListenerTable::Entry* entry = Table().Find(id);
    if (entry && !entry->list) Table().Erase(id);
}

}  // namespace seekpix
