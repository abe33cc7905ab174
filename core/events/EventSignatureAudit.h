#pragma once
// The check that integration runs make of the event centre's one silent failure: a broadcast whose argument
// types are not its listeners' reaches nobody and reports nothing, which hides real bugs. The game makes one
// such broadcast on purpose, AD_ADShowResultSucess sent with an ADPlacement by the interstitial controller
// while the ad proxy hears the placement id as an int; every other one is a fault.
//
// In a test: EventCenter::ClearSignatureMismatches(), run the game, then EXPECT_TRUE(Unexpected().empty()).
// The game's own runs do the same at their end when started with --check-events.
#include <string>
#include <string_view>
#include <vector>

#include "core/events/CallbackSignature.h"
#include "core/events/EventId.h"

namespace seekpix {

class EventSignatureAudit {
public:
    struct ExpectedMismatch {
        EventId id;
        std::string_view broadcastArguments;  // as ArgumentsOf writes them
    };
    static constexpr ExpectedMismatch Expected[] = {
        {EventId::AD_ADShowResultSucess, "ADPlacement"},
    };

    // A signature's argument types, without namespaces: "ADPlacement", "UserResourceType, int", "" for none.
    static std::string ArgumentsOf(const CallbackSignature& signature);

    // One line for each mismatch seen that is not expected: the event, both argument lists and how often.
    static std::vector<std::string> Unexpected();
};

}  // namespace seekpix
