/*
 * Pins down how a static table of listeners, keyed by event id, adds, removes and calls them, and
 * how strictly it compares argument types. Recorder methods write what they hear into a log that a
 * test compares with the expected order; Mutator changes the table or broadcasts again while a
 * broadcast is running. The table outlives a test, so the tests take their listeners off again
 * before the recorders they point to disappear. The last tests cover the tally of broadcasts with
 * the wrong signature, free functions as listeners, and a group that removes its listeners in one
 * go.
 */
#include "core/events/EventCenter.h"
#include "core/events/EventSignatureAudit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ADPlacement.h"
#include "core/events/EventListenerGroup.h"
#include "game/mainview/UserResourceType.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

// Records every call it receives as "<name>:<args>" into a log shared by the test.
struct Recorder {
    std::string name;
    // Not owned: the vector belongs to the test and must outlive the recorder's registration.
    std::vector<std::string>* log;

    void OnNone() { log->push_back(name); }
    void OnInt(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void OnBool(bool value) { log->push_back(name + ":" + (value ? "true" : "false")); }
    void OnText(const std::string& text) { log->push_back(name + ":" + text); }
    void OnPlacement(ADPlacement placement, int value) {
        // The enumeration is logged as its number, so a log line reads "a:440002,1".
        log->push_back(name + ":" + std::to_string(static_cast<int>(placement)) + "," + std::to_string(value));
    }
    // Takes the same numbers as OnPlacement but with a plain int, which makes it a different
    // signature to the event centre.
    void OnPlacementAsInt(int placement, int value) {
        log->push_back(name + ":int " + std::to_string(placement) + "," + std::to_string(value));
    }
    void OnResource(UserResourceType type, int amount) {
        log->push_back(name + ":" + std::to_string(static_cast<int>(type)) + "," + std::to_string(amount));
    }
    void OnFive(int a, int b, int c, int d, const std::string& e) {
        // The four numbers are added before they are logged: 1, 2, 3, 4 and "x" give "10x".
        log->push_back(name + ":" + std::to_string(a + b + c + d) + e);
    }
    void Throw() { throw std::runtime_error(name + " failed"); }
};

// Every test starts and ends with an empty table for the ids it uses.
class EventCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Only the ids named here are checked. An entry whose list is null passes, since it has no
        // listener left; Contains is asked first so that Find is not followed for an id without an
        // entry.
        for (EventId id : {EventId::Game_FindOneItem, EventId::Ad_StartToWatchADs, EventId::MainView_AddUserResource,
                           EventId::ApplicationPause, EventId::Game_RetryLevel, EventId::Game_UpdateLevel,
                           EventId::SwitchScene_SwitchSceneComplete, EventId::GoldAnim_PlayGoldAnima}) {
            EXPECT_FALSE(EventCenter::GetListeners().Contains(id) && EventCenter::GetListeners().Find(id)->list)
                << "test left listeners on " << EventIdName(id);
        }
    }
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log}, c{"c", &log};
};

TEST(EventIdTest, ValuesAndNamesMatchTheContract) {
    EXPECT_EQ(static_cast<int>(EventId::None), 0);
    // Samples from across the enumeration: an id inserted or removed in the middle shifts the
    // numbers after it and fails here.
    EXPECT_EQ(static_cast<int>(EventId::MianView_SwitchMainViewType), 28);
    EXPECT_EQ(static_cast<int>(EventId::AD_ADShowResultSucess), 55);
    EXPECT_EQ(static_cast<int>(EventId::ApplicationPause), 68);
    EXPECT_EQ(static_cast<int>(EventId::GoldAnima_PlayGoldAnimaComplete), 106);
    EXPECT_EQ(static_cast<int>(EventId::Story_CloseConversationMediator), 109);
    // Names are compared letter by letter, unusual spellings included, so respelling an id breaks
    // this test.
    EXPECT_EQ(EventIdName(EventId::GeneralPrompt_BuildPublicAlearMediator), "GeneralPrompt_BuildPublicAlearMediator");
    EXPECT_EQ(EventIdName(EventId::Story_CloseConversationMediator), "Story_CloseConversationMediator");
    // A value without a name is printed as its number.
    EXPECT_EQ(EventIdName(static_cast<EventId>(500)), "500");
}

TEST_F(EventCenterTest, ListenersRunInOrderOfAdding) {
    EventCenter::AddListener(EventId::Game_FindOneItem, &b, &Recorder::OnInt);
    // A ready-made Callback and the pair of target and method used around it end up in the same
    // list, in the order of the calls. The removal below uses the pair for all three, so both
    // forms must compare equal.
    EventCenter::AddListener(EventId::Game_FindOneItem, Callback(&a, &Recorder::OnInt));
    EventCenter::AddListener(EventId::Game_FindOneItem, &c, &Recorder::OnInt);
    EventCenter::Broadcast(EventId::Game_FindOneItem, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "c:7"}));
    for (Recorder* r : {&a, &b, &c}) EventCenter::RemoveListener(EventId::Game_FindOneItem, r, &Recorder::OnInt);
    // Taking the last listener off removes the entry itself, not just the listener.
    EXPECT_FALSE(EventCenter::GetListeners().Contains(EventId::Game_FindOneItem));
}

TEST_F(EventCenterTest, BroadcastNobodyHearsDoesNothing) {
    EXPECT_NO_THROW(EventCenter::Broadcast(EventId::Game_UpdateLevel));
    // Without an entry there is no signature to compare with, so arguments of any type are
    // accepted.
    EXPECT_NO_THROW(EventCenter::Broadcast(EventId::Game_FindOneItem, 3));
    EXPECT_TRUE(log.empty());
}

// The one silent failure of the centre: argument types that are not exactly the listeners' signature reach
// nobody, even where C++ would convert them.
TEST_F(EventCenterTest, BroadcastOfAnotherSignatureReachesNobody) {
    EventCenter::AddListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacement);
    EventCenter::AddListener(EventId::MainView_AddUserResource, &a, &Recorder::OnResource);
    EventCenter::AddListener(EventId::ApplicationPause, &a, &Recorder::OnBool);

    EventCenter::Broadcast(EventId::Ad_StartToWatchADs, 440002, 1);                  // int, not ADPlacement
    EventCenter::Broadcast(EventId::Ad_StartToWatchADs, ADPlacement::RewardGold);    // too few arguments
    EventCenter::Broadcast(EventId::MainView_AddUserResource, UserResourceType::Gold, 30L);  // long, not int
    EventCenter::Broadcast(EventId::ApplicationPause, 1);                            // int, not bool
    EventCenter::Broadcast(EventId::ApplicationPause);
    EXPECT_TRUE(log.empty());

    // The same numbers as in the first silent broadcast, now with the enumeration's type, so the
    // listener hears them.
    EventCenter::Broadcast(EventId::Ad_StartToWatchADs, ADPlacement::RecoveryHeartNum, 1);
    // The spelled-out types fix the signature, and 30L is converted to int before the call. In the
    // silent case above the type was deduced as long and matched nothing.
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, UserResourceType::Gold, 30L);
    const bool paused = true;
    // A const variable still broadcasts as plain bool: the constness of an argument is not part of
    // the signature.
    EventCenter::Broadcast(EventId::ApplicationPause, paused);
    EXPECT_EQ(log, (std::vector<std::string>{"a:440002,1", "a:4010001,30", "a:true"}));

    EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacement);
    EventCenter::RemoveListener(EventId::MainView_AddUserResource, &a, &Recorder::OnResource);
    EventCenter::RemoveListener(EventId::ApplicationPause, &a, &Recorder::OnBool);
}

TEST_F(EventCenterTest, StringLiteralsBroadcastAsText) {
    // The listener takes a const reference, yet a literal, a const string and a temporary all
    // reach it: references and constness are ignored, and a literal counts as std::string.
    EventCenter::AddListener(EventId::SwitchScene_SwitchSceneComplete, &a, &Recorder::OnText);
    const std::string name = "Main";
    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneComplete, "Login");
    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneComplete, name);
    EventCenter::Broadcast(EventId::SwitchScene_SwitchSceneComplete, std::string("Game"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:Login", "a:Main", "a:Game"}));
    EventCenter::RemoveListener(EventId::SwitchScene_SwitchSceneComplete, &a, &Recorder::OnText);
}

TEST_F(EventCenterTest, FiveArguments) {
    EventCenter::AddListener(EventId::GoldAnim_PlayGoldAnima, &a, &Recorder::OnFive);
    // Four ints and a literal show that the text conversion also applies when it is just one
    // argument among several.
    EventCenter::Broadcast(EventId::GoldAnim_PlayGoldAnima, 1, 2, 3, 4, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"a:10x"}));
    EventCenter::RemoveListener(EventId::GoldAnim_PlayGoldAnima, &a, &Recorder::OnFive);
}

TEST_F(EventCenterTest, AddingAnotherSignatureFailsAndKeepsTheFirstListener) {
    EventCenter::AddListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    try {
        EventCenter::AddListener(EventId::Game_FindOneItem, &b, &Recorder::OnBool);
        // Reached only if the add did not throw; FAIL leaves the test at once.
        FAIL() << "no error";
    } catch (const plat::engine::Exception& error) {
        const std::string text = error.what();
        // The message has to name the event, then the signature already stored, then the one being
        // added. The order matters because a reader could not otherwise tell which of the two was
        // there first.
        const auto event = text.find("Game_FindOneItem");
        const auto stored = text.find("Callback<int>");
        const auto added = text.find("Callback<bool>");
        ASSERT_NE(event, std::string::npos) << text;
        ASSERT_NE(stored, std::string::npos) << text;
        ASSERT_NE(added, std::string::npos) << text;
        EXPECT_LT(event, stored);
        EXPECT_LT(stored, added);
    }
    // An enumeration and int differ as signatures too.
    EventCenter::AddListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacement);
    // Both signatures have two arguments and differ only in ADPlacement against int, which is
    // enough to be refused.
    EXPECT_THROW(EventCenter::AddListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacementAsInt),
                 plat::engine::Exception);

    EventCenter::Broadcast(EventId::Game_FindOneItem, 5);
    // Only a is heard: the refused add neither replaced it nor left b behind.
    EXPECT_EQ(log, (std::vector<std::string>{"a:5"}));

    // Once the only listener is gone, the entry is dropped and another signature is welcome.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    EXPECT_FALSE(EventCenter::GetListeners().Contains(EventId::Game_FindOneItem));
    // This is the same add that threw above; it works now because the stored signature went away
    // with the entry.
    EventCenter::AddListener(EventId::Game_FindOneItem, &b, &Recorder::OnBool);
    EventCenter::Broadcast(EventId::Game_FindOneItem, false);
    EXPECT_EQ(log.back(), "b:false");
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &b, &Recorder::OnBool);
    EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacement);
}

TEST_F(EventCenterTest, RemovalRules) {
    // No entry: nothing happens.
    EXPECT_NO_THROW(EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt));
    // From here on the entry exists with signature int, so the removals below are measured against
    // it.
    EventCenter::AddListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    // Another signature.
    EXPECT_THROW(EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnBool),
                 plat::engine::Exception);
    // Never added: the list is unchanged.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &b, &Recorder::OnInt);
    // Same target, other function of the same signature: a different listener.
    struct Other : Recorder {
        void OnOtherInt(int) {}
    } other{{"o", &log}};
    // The signature fits but no stored listener equals this one, so nothing is removed and nothing
    // is thrown.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, Callback<int>(&other, &Other::OnOtherInt));
    EventCenter::Broadcast(EventId::Game_FindOneItem, 1);
    // One call to a shows that it survived the refused removal and both removals that matched
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
}

TEST_F(EventCenterTest, DuplicateListenerRunsTwiceAndOneRemovalTakesTheLastOccurrence) {
    EventCenter::AddListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    EventCenter::AddListener(EventId::Game_FindOneItem, &b, &Recorder::OnInt);
    EventCenter::AddListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    EventCenter::Broadcast(EventId::Game_FindOneItem, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
    log.clear();
    // Both copies of a are equal, so the position decides. From a, b, a the last goes and leaves
    // a, b; taking the first would have left b, a.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    EventCenter::Broadcast(EventId::Game_FindOneItem, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));  // the later copy went, the order stays
    // One removal per add: the second copy of a needs a call of its own.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &b, &Recorder::OnInt);
}

// Listeners that change the table during a broadcast take effect from the next broadcast.
struct Mutator {
    std::vector<std::string>* log;
    // Used by RemoveVictim alone, as is newcomer; a test that only nests passes null for both.
    Recorder* victim;
    Recorder* newcomer;
    // Counts the calls of Nest and so ends its recursion.
    int depth = 0;
    void RemoveVictim() {
        log->push_back("mutator");
        // Runs while the broadcast of the same event is under way, so the list is changed in the
        // middle of being walked through.
        EventCenter::RemoveListener(EventId::Game_RetryLevel, victim, &Recorder::OnNone);
        EventCenter::AddListener(EventId::Game_RetryLevel, newcomer, &Recorder::OnNone);
    }
    void RemoveSelf() {
        log->push_back("self");
        // The listener takes itself off while it is executing; the object must live on, since only
        // its registration ends.
        EventCenter::RemoveListener(EventId::Game_RetryLevel, this, &Mutator::RemoveSelf);
    }
    void Nest() {
        log->push_back("nest" + std::to_string(depth));
        // The first call sees 0 and broadcasts again, the second sees 1 and stops. Without the
        // limit the event would call itself without end.
        if (depth++ < 1) EventCenter::Broadcast(EventId::Game_UpdateLevel);
    }
};

TEST_F(EventCenterTest, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
    // Fills log, victim and newcomer in that order: b is to be removed and c to be added.
    Mutator m{&log, &b, &c};
    EventCenter::AddListener(EventId::Game_RetryLevel, &m, &Mutator::RemoveVictim);
    EventCenter::AddListener(EventId::Game_RetryLevel, &m, &Mutator::RemoveSelf);
    EventCenter::AddListener(EventId::Game_RetryLevel, &b, &Recorder::OnNone);
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    // b was removed and c added by the first listener; the list in hand ran unchanged.
    EXPECT_EQ(log, (std::vector<std::string>{"mutator", "self", "b"}));
    log.clear();
    // Taken off before the next broadcast, because it would otherwise run again and add c a second
    // time.
    EventCenter::RemoveListener(EventId::Game_RetryLevel, &m, &Mutator::RemoveVictim);
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    // Neither "self" nor "b" shows up, so both removals made during the first broadcast have held,
    // and c is now heard.
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
    EventCenter::RemoveListener(EventId::Game_RetryLevel, &c, &Recorder::OnNone);
}

TEST_F(EventCenterTest, NestedBroadcastsRunToCompletionFirst) {
    Mutator m{&log, nullptr, nullptr};
    EventCenter::AddListener(EventId::Game_UpdateLevel, &m, &Mutator::Nest);
    EventCenter::AddListener(EventId::Game_UpdateLevel, &a, &Recorder::OnNone);
    EventCenter::Broadcast(EventId::Game_UpdateLevel);
    // The inner broadcast runs its whole list, nest1 and the first a, before the outer one goes on
    // to its own a.
    EXPECT_EQ(log, (std::vector<std::string>{"nest0", "nest1", "a", "a"}));
    EventCenter::RemoveListener(EventId::Game_UpdateLevel, &m, &Mutator::Nest);
    EventCenter::RemoveListener(EventId::Game_UpdateLevel, &a, &Recorder::OnNone);
}

TEST_F(EventCenterTest, ListenerErrorStopsTheBroadcastAndReachesTheBroadcaster) {
    EventCenter::AddListener(EventId::Game_RetryLevel, &a, &Recorder::OnNone);
    // Placed between two harmless listeners, so the log shows who ran before the error and who was
    // skipped.
    EventCenter::AddListener(EventId::Game_RetryLevel, &b, &Recorder::Throw);
    EventCenter::AddListener(EventId::Game_RetryLevel, &c, &Recorder::OnNone);
    try {
        EventCenter::Broadcast(EventId::Game_RetryLevel);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "b failed");
    }
    // a had already run and its effect stays; c, which comes after the failing listener, is never
    // called.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The table is intact after the error.
    EXPECT_EQ(EventCenter::GetListeners().Find(EventId::Game_RetryLevel)->list->Count(), 3u);
    // b is left out of the loop since it was added with Throw, and a removal has to name the same
    // method.
    for (Recorder* r : {&a, &c}) EventCenter::RemoveListener(EventId::Game_RetryLevel, r, &Recorder::OnNone);
    EventCenter::RemoveListener(EventId::Game_RetryLevel, &b, &Recorder::Throw);
}

TEST_F(EventCenterTest, BoundListenersEqualTheirRuntimeForm) {
    // Bind takes the method as a template argument, while the other form carries it as a runtime
    // value.
    EventCenter::AddListener(EventId::Game_FindOneItem, Callback<int>::Bind<&Recorder::OnInt>(&a));
    EventCenter::AddListener(EventId::Game_FindOneItem, &b, &Recorder::OnInt);
    EventCenter::Broadcast(EventId::Game_FindOneItem, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"a:4", "b:4"}));
    EXPECT_TRUE(Callback<int>::Bind<&Recorder::OnInt>(&a) == Callback<int>(&a, &Recorder::OnInt));
    // The same method on another target is a different listener.
    EXPECT_FALSE(Callback<int>::Bind<&Recorder::OnInt>(&a) == Callback<int>(&b, &Recorder::OnInt));
    // Each removal uses the form that the add did not: a was bound and b was not. If the two forms
    // compared unequal, the listeners would stay and the entry with them.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, &a, &Recorder::OnInt);
    EventCenter::RemoveListener(EventId::Game_FindOneItem, Callback<int>::Bind<&Recorder::OnInt>(&b));
    EXPECT_FALSE(EventCenter::GetListeners().Contains(EventId::Game_FindOneItem));
}

// The silent failure is counted for tests, and the audit tells the one the game makes on purpose from faults.
TEST_F(EventCenterTest, BroadcastsThatMissTheirListenersSignatureAreCountedAndAudited) {
    // The tally is static like the table, so counts left by earlier tests, such as the one on
    // silent broadcasts, have to go first.
    EventCenter::ClearSignatureMismatches();
    EventCenter::AddListener(EventId::AD_ADShowResultSucess, &a, &Recorder::OnInt);
    EventCenter::AddListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacement);
    EventCenter::Broadcast<ADPlacement>(EventId::AD_ADShowResultSucess, ADPlacement::InterAD_Next);  // on purpose
    EventCenter::Broadcast<int, int>(EventId::Ad_StartToWatchADs, 440002, 1);  // a fault
    // Same event and same wrong types as the line before, so it raises that record's count to 2
    // instead of adding a third record; the argument values play no part.
    EventCenter::Broadcast<int, int>(EventId::Ad_StartToWatchADs, 440002, 2);
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultSucess, 110001);     // heard: no mismatch
    EventCenter::Broadcast<int>(EventId::Game_UpdateLevel, 1);               // nobody listens: no mismatch
    // Of the five broadcasts just one is heard.
    EXPECT_EQ(log, std::vector<std::string>{"a:110001"});

    const auto& seen = EventCenter::SignatureMismatches();
    // One record for each pair of event and broadcast types, in the order in which they first
    // occurred.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, EventId::AD_ADShowResultSucess);
    EXPECT_EQ(EventSignatureAudit::ArgumentsOf(*seen[0].broadcast), "ADPlacement");
    EXPECT_EQ(EventSignatureAudit::ArgumentsOf(*seen[0].listeners), "int");
    EXPECT_EQ(seen[1].count, 2);
    // The AD_ADShowResultSucess record is left out, though it is in the tally: the audit knows
    // that mismatch as intended and reports the other one only.
    EXPECT_EQ(EventSignatureAudit::Unexpected(),
              std::vector<std::string>{"Ad_StartToWatchADs was broadcast with (int, int) 2 times and reached no "
                                       "listener: its listeners take (ADPlacement, int)"});
    // Types are printed without their namespace, so std::string reads as "string".
    EXPECT_EQ(EventSignatureAudit::ArgumentsOf(kCallbackSignature<std::string, bool>), "string, bool");

    EventCenter::RemoveListener(EventId::AD_ADShowResultSucess, &a, &Recorder::OnInt);
    EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, &a, &Recorder::OnPlacement);
    // Leaves no mismatches behind for later tests to find.
    EventCenter::ClearSignatureMismatches();
    EXPECT_TRUE(EventSignatureAudit::Unexpected().empty());
}

// A free function has no target object to carry a log, so what it hears goes into this variable,
// which the test clears before use.
std::vector<int> freeListenerHeard;
void FreeListener(int item) { freeListenerHeard.push_back(item); }

TEST_F(EventCenterTest, FreeFunctionsAreListenersToo) {
    freeListenerHeard.clear();
    EventCenter::AddListener(EventId::Game_FindOneItem, Callback(&FreeListener));
    EXPECT_EQ(EventCenter::GetListeners().Find(EventId::Game_FindOneItem)->list->Count(), 1u);
    EventCenter::Broadcast(EventId::Game_FindOneItem, 7);
    EXPECT_EQ(freeListenerHeard, std::vector<int>{7});
    // A newly built Callback removes the one added earlier, because callbacks to the same function
    // are equal.
    EventCenter::RemoveListener(EventId::Game_FindOneItem, Callback(&FreeListener));
    EXPECT_FALSE(EventCenter::GetListeners().Contains(EventId::Game_FindOneItem));
    EventCenter::Broadcast(EventId::Game_FindOneItem, 8);
    // The 8 was not heard, so the list still holds the 7 alone.
    EXPECT_EQ(freeListenerHeard, std::vector<int>{7});
}

// Uses no fixture, so no TearDown looks for leftovers and the test must clear both ids itself.
TEST(EventListenerGroupTest, RemoveAllLeavesEmptyEntriesBehind) {
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log};
    const EventId id = EventId::Themes_Swith2TargetTheme;
    const EventId other = EventId::Loading_LoadingComplete;
    EventListenerGroup group;
    group.Add(id, &a, &Recorder::OnInt);
    // A duplicate on purpose: RemoveAll has to take off both copies, or "a:1" would appear in the
    // log below.
    group.Add(id, &a, &Recorder::OnInt);
    group.Add(other, &b, &Recorder::OnNone);
    // Added directly to the centre, so RemoveAll must leave it alone; it also keeps the entry of
    // id from becoming empty.
    EventCenter::AddListener(id, &b, &Recorder::OnInt);  // not the group's
    group.RemoveAll();
    EXPECT_EQ(group.Count(), 0u);
    EventCenter::Broadcast(id, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1"}));

    // The group's other id is now an empty entry: broadcasts do nothing, removal reports no listener, and an add
    // of any signature is accepted.
    ASSERT_TRUE(EventCenter::GetListeners().Contains(other));
    EventCenter::Broadcast(other);
    // An id without an entry ignores a removal, but one with an empty entry throws. Code that uses
    // a group must therefore not remove the same listener again by hand.
    EXPECT_THROW(EventCenter::RemoveListener(other, &b, &Recorder::OnNone), plat::engine::Exception);
    // The entry last held a listener without arguments; with its list empty, that signature no
    // longer binds and a text listener is accepted.
    EventCenter::AddListener(other, &a, &Recorder::OnText);
    EventCenter::Broadcast(other, "t");
    EXPECT_EQ(log.back(), "a:t");
    // Removed through the centre, since these last two listeners never belonged to the group and
    // would otherwise point at recorders that are gone.
    EventCenter::RemoveListener(other, &a, &Recorder::OnText);
    EventCenter::RemoveListener(id, &b, &Recorder::OnInt);
}

}  // namespace
}  // namespace seekpix
