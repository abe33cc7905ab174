/*
 * Turns the event centre's recorded mismatches into readable report lines, leaving out those
 * listed in Expected. Unexpected walks the records and uses ArgumentsOf to shorten both
 * signatures; the shortened broadcast text is also what gets compared with Expected, so a change
 * to the shortening can change which mismatches are reported.
 */
#include "core/events/EventSignatureAudit.h"

#include "core/events/EventCenter.h"

namespace seekpix {

std::string EventSignatureAudit::ArgumentsOf(const CallbackSignature& signature) {
    std::string name = signature.Name();
    const auto open = name.find('<');
    // Searching from the end finds the outermost bracket, so nested templates stay whole:
    // "X<A<int>, B>" gives "A<int>, B". A name without such a pair is returned unchanged.
    const auto close = name.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close < open) return name;
    std::string arguments = name.substr(open + 1, close - open - 1);
    // Namespaces say nothing a reader needs here: "seekpix::ADPlacement" reads as "ADPlacement".
    for (const std::string_view scope : {"seekpix::", "std::__cxx11::", "std::"}) {
        // The order of the scopes matters: erasing "std::" before "std::__cxx11::" would leave a
        // stray "__cxx11::" that no later pass matches.
        for (auto at = arguments.find(scope); at != std::string::npos; at = arguments.find(scope))
            arguments.erase(at, scope.size());
    }
    // Spelled without namespaces, so it matches only after the loop above has erased them.
    constexpr std::string_view text = "basic_string<char, char_traits<char>, allocator<char> >";
    for (auto at = arguments.find(text); at != std::string::npos; at = arguments.find(text))
        arguments.replace(at, text.size(), "string");
    return arguments;
}

std::vector<std::string> EventSignatureAudit::Unexpected() {
    std::vector<std::string> lines;
    for (const auto& m : EventCenter::SignatureMismatches()) {
        const std::string broadcast = ArgumentsOf(*m.broadcast);
        bool expected = false;
        // Only the event and the broadcast's arguments decide; what the listeners take plays no
        // part. The same event sent with other arguments is still reported.
        for (const auto& e : Expected) expected = expected || (e.id == m.id && e.broadcastArguments == broadcast);
        if (expected) continue;
        lines.push_back(std::string(EventIdName(m.id)) + " was broadcast with (" + broadcast + ") " +
                        std::to_string(m.count) + (m.count == 1 ? " time" : " times") +
                        " and reached no listener: its listeners take (" + ArgumentsOf(*m.listeners) + ")");
    }
    return lines;
}

}  // namespace seekpix
