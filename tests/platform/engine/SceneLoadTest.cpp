/*
 * Checks how JSON descriptions become scene objects, both for whole scenes loaded through
 * SceneManager and for single templates parsed and instantiated in code. The fixture registers
 * three scene texts and a probe component whose Awake records what exists at that moment. Against
 * these the tests follow a load from request to finished frame, then the failures: a description
 * that cannot be built must leave the loaded scene as it was and wake none of its own components.
 * The later tests cover the nesting limit, the wording of errors and the range of whole numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"

using namespace plat::engine;

namespace {

// Sees, in its Awake, whether the rest of the scene already exists.
class SceneProbe : public Component {
public:
    // Static because the loader creates the probes and they die with their scene, while the counts
    // must still be readable afterwards.
    static inline bool sawCamera = false;
    static inline int awakeCount = 0;
    void Awake() override {
        ++awakeCount;
        sawCamera = Camera::main() != nullptr;
    }
};

class SceneLoading : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Statics outlive a test, so each one starts from zero again.
        SceneProbe::sawCamera = false;
        SceneProbe::awakeCount = 0;
        ComponentRegistry::Register<SceneProbe>("SceneProbe");
        // The probe is listed before the camera, so it can see a camera in its Awake only if
        // waking waits for the complete scene.
        SceneManager::RegisterSceneDescription("Login", R"({"objects": [
            {"name": "Probe", "components": [{"type": "SceneProbe"}]},
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 9.6}]}]})");
        // Leaves out what the loader must fill in or step over: the z of the position, the alpha
        // of the colour, and a component type that nobody registered.
        SceneManager::RegisterSceneDescription("Game", R"({"objects": [
            {"name": "Background", "position": [1, 2], "rotation": 30, "scale": [2, 2, 1],
             "components": [{"type": "SpriteRenderer", "sortingOrder": 3, "color": [1, 0, 0]},
                            {"type": "NoSuchComponent"}],
             "children": [{"name": "Items", "tag": "ItemsRoot", "active": false,
                           "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [0.5, 0], "enabled": false}]}]}]})");
        // Valid JSON, but the name is a number, so reading the description fails.
        SceneManager::RegisterSceneDescription("Broken", R"({"objects": [{"name": 5}]})");
    }
};

}  // namespace

TEST_F(SceneLoading, AsyncLoadCompletesOnALaterFrameAndReplacesNonSurvivingObjects) {
    SceneManager::LoadScene("Login");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Login");
    EXPECT_EQ(SceneProbe::awakeCount, 1);
    EXPECT_TRUE(SceneProbe::sawCamera);  // Awake runs once the whole scene exists
    // The handle tests false once its object is destroyed, which is how the old scene's end is
    // seen below.
    Ref<SceneObject> probe = SceneObject::Find("Probe");
    auto survivor = SceneObject::Create("Launcher");
    SceneObject::DontDestroyOnLoad(*survivor);
    // Taken before the switch, so that the old scene can be asked afterwards whether it is still
    // loaded.
    const Scene login = SceneManager::GetActiveScene();

    auto operation = SceneManager::LoadSceneAsync("Game");
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(probe);  // nothing happens within the requesting frame
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->hasFailed());
    EXPECT_FALSE(probe);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(survivor->scene().name(), SceneManager::DontDestroyOnLoadName);
    EXPECT_FALSE(login.isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    // Login's camera went with its scene, and Game has none.
    EXPECT_EQ(Camera::main(), nullptr);

    auto background = SceneObject::Find("Background");
    ASSERT_TRUE(background);
    // Two numbers are enough for a position; z becomes 0.
    EXPECT_EQ(background->transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(background->transform().localRotation(), 30);
    auto* renderer = background->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder, 3);
    EXPECT_EQ(renderer->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Count(LogType::Warning), 1);  // the unknown component type, skipped

    // The child is inactive, and is reached through its parent's transform.
    Transform* items = background->transform().Find("Items");
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->sceneObject().activeSelf());
    auto* box = items->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector2(2, 1));
    EXPECT_FALSE(box->enabled());
    // The survivor is not counted, as it moved to a scene of its own.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootSceneObjects().size(), 1u);
}

TEST_F(SceneLoading, FailedLoadsFinishAsFailedAndKeepTheLoadedScene) {
    // Well-formed, but its second object has a property of the wrong type: the failure comes half-way
    // through the build, after the first object exists.
    SceneManager::RegisterSceneDescription("HalfBuilt", R"({"objects": [
        {"name": "Built first", "components": [{"type": "SceneProbe"}]},
        {"name": "Bad", "components": [{"type": "BoxCollider2D", "size": "big"}]}]})");
    SceneManager::LoadScene("Login");
    // Login has woken one probe by now. "HalfBuilt" has a probe too, which would raise the count
    // if a failed build woke it.
    const int awoken = SceneProbe::awakeCount;
    struct Case {
        // In order: a description that cannot be read, a scene that does not exist, a name with a
        // path in it, and a build that fails part way.
        const char* name;
    } cases[] = {{"Broken"}, {"Missing"}, {"../Login"}, {"HalfBuilt"}};
    for (const auto& c : cases) {
        auto operation = SceneManager::LoadSceneAsync(c.name);
        Frame();
        // A failed load is finished but not done, so code that waits on isDone() alone would wait
        // forever.
        EXPECT_TRUE(operation->hasFailed()) << c.name;
        EXPECT_FALSE(operation->isDone()) << c.name;
        EXPECT_TRUE(operation->isFinished()) << c.name;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Login") << c.name;
        EXPECT_TRUE(SceneObject::Find("Probe")) << c.name;
        // This object was built before the bad one was reached, so the failure has to take it away
        // again.
        EXPECT_FALSE(SceneObject::Find("Built first")) << c.name;
    }
    EXPECT_EQ(SceneProbe::awakeCount, awoken);  // nothing of a failed scene ever woke
    // One logged error for each of the four loads. An asynchronous failure has no caller to throw
    // to, while the direct calls below throw.
    EXPECT_EQ(Count(LogType::Error), 4);
    // The exception type tells the causes apart: FormatException for bad content, IOException for
    // a scene not found, ArgumentException for a name with a path separator.
    EXPECT_THROW(SceneManager::LoadScene("Broken"), FormatException);
    EXPECT_THROW(SceneManager::LoadScene("Missing"), IOException);
    EXPECT_THROW(SceneManager::LoadScene("a/b"), ArgumentException);
    EXPECT_THROW(SceneManager::LoadScene("HalfBuilt"), FormatException);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Login");
    EXPECT_TRUE(SceneObject::Find("Probe"));
}

TEST_F(SceneLoading, ScenesAreReadFromTheStreamingAssetsFolder) {
    const auto folder = std::filesystem::temp_directory_path() / ("seekpix-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / SceneManager::SceneFolder);
    // "Main" is not registered as a description, so the loader has to look for a file with that
    // name in the scene folder.
    std::ofstream(folder / SceneManager::SceneFolder / "Main.json") << R"({"objects": [{"name": "FromFile"}]})";
    Application::SetStreamingAssetsPath(folder.string());
    SceneManager::LoadScene("Main");
    EXPECT_TRUE(SceneObject::Find("FromFile"));
    // A scene read from a file reports that file's full path.
    EXPECT_EQ(SceneManager::GetActiveScene().path(), (folder / "Scenes" / "Main.json").string());
    std::filesystem::remove_all(folder);
}

TEST_F(SceneLoading, TemplatesInstantiateUnderAParentAndABadPropertyBuildsNothing) {
    auto parent = SceneObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    auto item = ObjectTemplate::Parse(R"({"name": "Item", "position": [1, 0, 0],
        "components": [{"type": "BoxCollider2D"}, {"type": "SceneProbe"}]})");
    // The position in a template is local: under the parent at x = 10 it gives 11 in the world,
    // without a parent it stays 1.
    auto a = item.Instantiate(&parent->transform());
    auto b = item.Instantiate();
    EXPECT_EQ(a->transform().position(), Vector3(11, 0, 0));
    EXPECT_EQ(b->transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(SceneProbe::awakeCount, 2);

    // Counts live engine objects, so anything left over from the failed build would show as a
    // difference.
    const auto before = EngineObject::LiveCount();
    // Parse accepts this text: the type of "size" is checked only when the component is built. The
    // malformed position further down is refused by Parse itself.
    auto bad = ObjectTemplate::Parse(R"({"name": "Bad", "components": [{"type": "SceneProbe"},
        {"type": "BoxCollider2D", "size": "big"}]})");
    EXPECT_THROW(bad.Instantiate(), FormatException);
    EXPECT_EQ(EngineObject::LiveCount(), before);
    EXPECT_EQ(SceneProbe::awakeCount, 2);  // the half-built object never woke
    EXPECT_THROW(ObjectTemplate::Parse("{\"name\": "), FormatException);
    EXPECT_THROW(ObjectTemplate::Parse(R"({"children": [{"position": [1]}]})"), FormatException);
}

namespace {

// Brackets nested `levels` deep inside one object description, the innermost in a key no reader looks at.
std::string NestedObject(int levels) {
    // The object's own brace is the first level, so levels - 1 brackets follow: 3 gives {"extra":
    // [[]]} around the name. levels must be at least 1.
    return R"({"name": "n", "extra": )" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// Objects nested inside one another's "children", `objects` deep: two brackets a level.
std::string NestedChildren(int objects) {
    // Each enclosing object adds a brace and a bracket, and the innermost adds one brace. 128
    // objects reach 127 * 2 + 1 = 255 levels, under the limit of 256, while 129 reach 257.
    std::string text;
    for (int i = 1; i < objects; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "n"})";
    for (int i = 1; i < objects; ++i) text += "]}";
    return text;
}

}  // namespace

TEST_F(SceneLoading, NestingDeeperThanTheLimitIsRefusedBeforeAnyRecursion) {
    // The messages are searched for "256" below, so a changed limit should stop the test here,
    // where the reason is plain.
    ASSERT_EQ(ObjectTemplate::MaxNesting, 256);
    const std::string sceneStart = R"({"objects": [)", sceneEnd = "]}";  // two levels around the objects
    // The case with brackets inside a string starts the name with an escaped quote. The depth
    // count must neither end the string there nor count the 1000 brackets after it.
    struct Case {
        const char* what;
        std::string objectText;
        bool accepted;
    } cases[] = {
        {"brackets at the limit", NestedObject(ObjectTemplate::MaxNesting), true},
        {"brackets one past the limit", NestedObject(ObjectTemplate::MaxNesting + 1), false},
        {"children at the limit", NestedChildren(ObjectTemplate::MaxNesting / 2), true},
        {"children one past the limit", NestedChildren(ObjectTemplate::MaxNesting / 2 + 1), false},
        {"children far past the limit", NestedChildren(100000), false},
        {"brackets far past the limit", NestedObject(100000), false},
        {"brackets inside a string", R"({"name": "\")" + std::string(1000, '[') + R"("})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.accepted) {
            EXPECT_NO_THROW(ObjectTemplate::Parse(c.objectText).Instantiate());
        } else {
            try {
                // Only Parse is called, so the refusal must come before anything is built. At
                // 100000 levels a reader that recursed first could run out of stack.
                ObjectTemplate::Parse(c.objectText);
                ADD_FAILURE() << "template accepted";
            } catch (const FormatException& e) {
                EXPECT_NE(std::string(e.what()).find("256"), std::string::npos) << e.what();
            }
        }
    }
    // A scene file adds two levels of its own around its objects, and the limit is the file's.
    struct SceneCase {
        const char* what;
        std::string text;
        bool accepted;
    } scenes[] = {
        {"scene at the limit", sceneStart + NestedObject(ObjectTemplate::MaxNesting - 2) + sceneEnd, true},
        {"scene one past the limit", sceneStart + NestedObject(ObjectTemplate::MaxNesting - 1) + sceneEnd, false},
        {"scene children far past the limit", sceneStart + NestedChildren(100000) + sceneEnd, false},
        {"scene brackets far past the limit", sceneStart + NestedObject(100000) + sceneEnd, false},
    };
    for (const auto& c : scenes) {
        SCOPED_TRACE(c.what);
        // Registering the same name again replaces the text of the case before.
        SceneManager::RegisterSceneDescription("Deep", c.text);
        if (c.accepted) {
            EXPECT_NO_THROW(SceneManager::LoadScene("Deep"));
            EXPECT_TRUE(SceneObject::Find("n"));
        } else {
            // An accepted case leaves "Deep" active, so Login is loaded first. Finding it still
            // active at the end then proves that the refused load changed nothing.
            SceneManager::LoadScene("Login");
            try {
                SceneManager::LoadScene("Deep");
                ADD_FAILURE() << "scene accepted";
            } catch (const FormatException& e) {
                const std::string message = e.what();
                // The message must name the scene as well as the limit.
                EXPECT_NE(message.find("Deep"), std::string::npos) << message;
                EXPECT_NE(message.find("256"), std::string::npos) << message;
            }
            EXPECT_EQ(SceneManager::GetActiveScene().name(), "Login");
        }
    }
}

TEST_F(SceneLoading, AFaultDeepInATreeIsReportedWithThePathToIt) {
    // A path starts at the root, written as "object" for a template and with its quoted name for a
    // scene, then gives one child name per level. A nameless object, or a value that is no object
    // at all, appears as "?". In the first case the fault in C below B reads object/B/C, without
    // the root's name A.
    struct Case {
        const char* scene;  // null: read as an object template
        const char* text;
        const char* message;
    } cases[] = {
        {nullptr, R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C", "position": 5}]}]})",
         R"(object/B/C: "position" must be [x, y] or [x, y, z])"},
        {nullptr, R"({"name": "A", "children": [{"name": "B", "children": [{"components": [{}]}]}]})",
         R"(object/B/?: every component needs a "type" string)"},
        {nullptr, R"({"children": [{"name": "B", "children": [3]}]})", "object/B/? must be a JSON object"},
        {"Path", R"({"objects": [{"name": "A", "children": [{"name": "B", "children": 5}]}]})",
         R"(scene "Path" object "A"/B: "children" must be a list)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            if (c.scene) {
                SceneManager::RegisterSceneDescription(c.scene, c.text);
                SceneManager::LoadScene(c.scene);
            } else {
                ObjectTemplate::Parse(c.text);
            }
            ADD_FAILURE() << "accepted";
        } catch (const FormatException& e) {
            // The whole message is compared, so a change in wording has to be made here too.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(SceneLoading, WholeNumberPropertiesOutsideThirtyTwoBitsAreRefused) {
    // The first two numbers are the ends of a 32-bit int and the next two lie one past them.
    // 9223372036854775808 is one past the signed 64-bit range, and the last would turn into -2 if
    // read as signed, a value that looks harmless. The minimum is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus is applied.
    struct Case {
        const char* number;
        bool accepted;
        int value;
    } cases[] = {
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"9223372036854775808", false, 0},
        {"18446744073709551615", false, 0},  // all ones: read as signed it would be -1
        {"18446744073709551614", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Parse takes each of these numbers; the range is checked when Instantiate sets the
        // property.
        const auto item = ObjectTemplate::Parse(
            std::string(R"({"components": [{"type": "SpriteRenderer", "sortingOrder": )") + c.number + "}]}");
        if (c.accepted) {
            auto copy = item.Instantiate();
            EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sortingOrder, c.value);
        } else {
            EXPECT_THROW(item.Instantiate(), FormatException);
        }
    }
}
