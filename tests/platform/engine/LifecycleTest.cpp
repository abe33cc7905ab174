/*
 * Checks when components hear their hooks, from creation through frames to destruction, and that
 * handles to destroyed objects read as empty. Small components write labelled entries into one
 * shared list, and the tests compare it with the expected order. Frame lengths are chosen with
 * care: a fixed step is 0.02 s, so shorter frames keep FixedUpdate out of the list until the time
 * adds up. The fixture clears the list before each test, and some tests clear it again once the
 * setup calls are of no interest.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"

using namespace plat::engine;

namespace {

std::vector<std::string> calls;

// Records every hook it hears, tagged with its own label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void Start() override { calls.push_back(label_ + ".Start"); }
    void Update() override { calls.push_back(label_ + ".Update"); }
    void FixedUpdate() override { calls.push_back(label_ + ".FixedUpdate"); }
    void OnApplicationPause(bool paused) override { calls.push_back(label_ + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { calls.push_back(label_ + ".Quit"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("update failed");
    }
};

class Spawner : public Component {
public:
    void Update() override {
        if (!spawned) {
            // Set before the component is added, so that later updates do not add another.
            spawned = true;
            sceneObject().AddComponent<Recorder>("late");
        }
    }
    bool spawned = false;
};

// Tears down its own object, and another one, from inside its Update.
class SelfDestroyer : public Component {
public:
    // A handle and not a plain pointer, so it reads as empty once the other object is gone.
    Ref<SceneObject> other;
    void Update() override {
        calls.push_back("self.Update");
        SceneObject::DestroyImmediate(other.get());
        // Stands last because it destroys the object this component belongs to; nothing after it
        // may use the component.
        SceneObject::DestroyImmediate(&sceneObject());
    }
};

// Each has one of the two per-frame functions: the passes drop a component for the function its type
// lacks, and must keep calling it for the one it has.
class OnlyUpdates : public Component {
public:
    explicit OnlyUpdates(std::string label) : label_(std::move(label)) {}
    void Update() override { calls.push_back(label_ + ".Update"); }

private:
    std::string label_;
};

class OnlyFixedUpdates : public Component {
public:
    void FixedUpdate() override { calls.push_back("fixed.FixedUpdate"); }
};

class Lifecycle : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(Lifecycle, HooksRunInOrderFromCreationToDestruction) {
    auto object = SceneObject::Create("a");
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));  // Awake at creation, Start waits for the frame

    Frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.FixedUpdate", "a.Update"}));

    calls.clear();
    // The engine keeps the paused state and tells components about changes alone, so two equal
    // calls give one Pause.
    Engine::SetPaused(true);
    Engine::SetPaused(true);  // repeated: not delivered again
    Engine::SetPaused(false);
    SceneObject::Destroy(object.get());
    EXPECT_TRUE(object);  // deferred: the object lives to the end of the frame
    // The object still gets its Update in the frame that destroys it. There is no FixedUpdate
    // because 0.01 s is only half a step.
    Frame(0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Update", "a.OnDestroy"}));
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, ComponentAddedDuringAFrameStartsOnTheNextFrame) {
    auto object = SceneObject::Create("a");
    object->AddComponent<Spawner>();
    Frame(0.005);
    // Awake runs inside AddComponent, in the middle of the frame. The pass of starts is already
    // over by then, so Start and the first Update come with the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake"}));
    Frame(0.005);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenActivatedAndSkipFrames) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // The child is active itself but its parent is not, so even Awake is withheld when the
    // component is added.
    child->AddComponent<Recorder>("c");
    Frame(0.005);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // Activation runs Awake at once, without a frame. Start still waits for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake"}));
    Frame(0.005);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.Start", "c.Update"}));
}

TEST_F(Lifecycle, DestroyedObjectsAndComponentsReadAsNone) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child");
    child->transform().SetParent(&parent->transform());
    // Handles to a component and to a transform are taken before the parent is destroyed, to show
    // that they empty along with the objects that owned them.
    Ref<Recorder> recorder = &parent->AddComponent<Recorder>("p");
    Ref<Transform> childTransform = &child->transform();

    SceneObject::DestroyImmediate(parent.get());
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);  // children go with their parent
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(childTransform);
    EXPECT_TRUE(recorder == nullptr);

    // A new object reusing the freed slot is not mistaken for the destroyed one.
    auto reused = SceneObject::Create("new");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_NE(reused->GetInstanceID(), 0);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto object = SceneObject::Create("a");
    auto& recorder = object->AddComponent<Recorder>("a");
    Ref<Recorder> handle = &recorder;
    SceneObject::Destroy(&recorder);
    // Destroying a component is deferred like destroying an object, so a frame has to pass before
    // the handle is empty.
    Frame(0.01);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);

    SceneObject::Destroy(&object->transform());  // refused: a transform goes only with its object
    Frame(0.01);
    EXPECT_TRUE(object);
    // The refusal is reported as an error in the log, not thrown.
    EXPECT_EQ(Count(LogType::Error), 1);
}

TEST_F(Lifecycle, ExceptionInAFrameHookIsLoggedAndTheNextFrameRuns) {
    auto object = SceneObject::Create("a");
    auto& thrower = object->AddComponent<Thrower>();
    // Added after the failing component, so it would be the one to miss its Update if the
    // exception ended the pass.
    object->AddComponent<Recorder>("after");
    Frames(2, 0.01);
    // Throwing does not switch the component off: it is called again in the second frame and
    // logged again.
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(Count(LogType::Exception), 2);
    EXPECT_NE(log.back().message.find("update failed"), std::string::npos);
    EXPECT_NE(log.back().message.find("std::runtime_error"), std::string::npos);  // a readable type name
    // The component after the failing one still ran in both frames.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "after.Update"), 2);
}

TEST_F(Lifecycle, QuitNotifiesThenDestroysEverything) {
    auto a = SceneObject::Create("a");
    a->AddComponent<Recorder>("a");
    // Marking the object to outlive scene changes must not let it outlive the shutdown.
    SceneObject::DontDestroyOnLoad(*a);
    Frame(0.01);
    calls.clear();
    Engine::Shutdown();
    // The quit is announced while the object still exists; destruction follows.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Quit", "a.OnDestroy"}));
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, FindsActiveObjectsByNameTagAndComponentType) {
    auto first = SceneObject::Create("item");
    auto second = SceneObject::Create("item");
    auto hidden = SceneObject::Create("hidden");
    first->SetTag("Picture");
    second->AddComponent<Recorder>("r");
    hidden->SetTag("Picture");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);

    // Two objects carry this name, and the one created first is found.
    EXPECT_EQ(SceneObject::Find("item"), first);
    EXPECT_FALSE(SceneObject::Find("hidden"));
    EXPECT_EQ(SceneObject::FindWithTag("Picture"), first);
    // The hidden object has the tag too, but searches pass over inactive objects.
    EXPECT_EQ(SceneObject::FindSceneObjectsWithTag("Picture").size(), 1u);
    EXPECT_EQ(&SceneObject::FindObjectOfType<Recorder>()->sceneObject(), second.get());
    EXPECT_EQ(SceneObject::FindObjectsOfType<Recorder>().size(), 1u);
    // The flag includes inactive objects, which adds the recorder on the hidden one.
    EXPECT_EQ(SceneObject::FindObjectsOfType<Recorder>(true).size(), 2u);
    first->SetActive(false);
    EXPECT_FALSE(SceneObject::Find("item") == first);
}

TEST_F(Lifecycle, ObjectsTornDownDuringTheFrameGetNoFurtherHooks) {
    auto first = SceneObject::Create("first");
    auto second = SceneObject::Create("second");
    auto& destroyer = first->AddComponent<SelfDestroyer>();
    destroyer.other = second;
    second->AddComponent<Recorder>("second");
    // Drops the Awake entry from the setup, so the list holds only what the frame does.
    calls.clear();
    Frame(0.005);
    // Starts run for both objects before the first Update, so the second one is started. It is
    // then destroyed by the first object's Update before its own turn, and gets no Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"second.Start", "self.Update", "second.OnDestroy"}));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    Frame(0.005);  // nothing left that could be called
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Lifecycle, EachPassKeepsCallingWhatHasItsFunctionInOrderAndDropsTheRest) {
    auto object = SceneObject::Create("a");
    object->AddComponent<OnlyUpdates>("first");
    object->AddComponent<OnlyFixedUpdates>();
    auto& last = object->AddComponent<OnlyUpdates>("last");
    last.SetEnabled(false);  // its Update has never run when it comes back
    // Each frame is one fixed step long, so both passes run once in each of the three frames, the
    // fixed one first.
    Frames(3, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed.FixedUpdate", "first.Update", "fixed.FixedUpdate", "first.Update",
                                               "fixed.FixedUpdate", "first.Update"}));
    calls.clear();
    last.SetEnabled(true);
    Frames(2, 0.02);
    // The component takes its place behind the first one, in the order they were added. Being
    // disabled for three frames must not count as lacking an Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed.FixedUpdate", "first.Update", "last.Update", "fixed.FixedUpdate",
                                               "first.Update", "last.Update"}));
}
