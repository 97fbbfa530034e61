/*
 * Checks when components wake, start, tick and go, and how scenes replace each other. Recorders
 * append lines such as "A:Awake" to a journal owned by the test, which then compares order or
 * counts. Runtime::Frame drives the process: a requested scene load or destruction takes effect at
 * the end of a frame, and a component that has woken gets Start in a later frame phase, ahead of
 * its first tick. The teardown tests use listeners that leave an event in OnDisable, which
 * requires the event's owner to be still alive then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "tests/support/recorder.h"

using namespace engine;
using testing_support::Recorder;

namespace {

// Keeps the matching lines in journal order, so the result can be compared with an expected
// sequence.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& line : journal)
        if (line.ends_with(suffix))
            out.push_back(line);
    return out;
}

// A line that is absent yields journal.size(), an index beyond those of the lines present.
size_t IndexOf(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), line) - journal.begin());
}

// A hub with an event, and a listener that joins it when enabled and leaves when disabled, as
// the game's components do; each notes what it saw in flags the test owns.
class EventHub : public Component {
  public:
    Event<> changed{"changed"};
    bool* gone = nullptr;
    // The flag belongs to the test, so it can still be read after the hub is freed.
    void OnDestroy() override { *gone = true; }
};

class EventListener : public Component {
  public:
    // Must be set before OnEnable runs. A scene builder may set it after AddComponent, because
    // components wake only once the builder has finished; on a live scene the object has to be
    // inactive meanwhile.
    EventHub* hub = nullptr;
    std::vector<bool>* hubGoneAtDisable = nullptr;
    void OnEnable() override {
        hub->changed.Add(this, [] {});
    }
    void OnDisable() override {
        // Notes whether the hub's OnDestroy had already run; false means the listener left a hub
        // that was still whole.
        hubGoneAtDisable->push_back(*hub->gone);
        if (!*hub->gone)
            hub->changed.Remove(this);
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
};

TEST_F(LifecycleTest, SceneLoadWakesEveryComponentBeforeAnyStarts) {
    SceneManager::Register("Two", 1, [this](Scene& scene) {
        scene.CreateObject("A")->AddComponent<Recorder>("A", journal);
        scene.CreateObject("B")->AddComponent<Recorder>("B", journal);
    });
    SceneManager::LoadScene("Two");
    runtime.Frame(0.02);  // the load happens at the end of this frame
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    runtime.Frame(0.02);
    std::vector<std::string> expected_frame{"A:Start",       "B:Start",     "A:FixedUpdate",
                                            "B:FixedUpdate", "A:Update",    "B:Update",
                                            "A:LateUpdate",  "B:LateUpdate"};
    // The first four lines came from the load. In the next frame each phase visits both components
    // before the following phase begins, and 0.02 s makes exactly one fixed step.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + 4, journal.end()), expected_frame);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstTick) {
    GameObject* object = CreateGameObject("Live");
    auto* recorder = object->AddComponent<Recorder>("R", journal);
    // No frame has run yet: on an active object, Awake and OnEnable happen inside AddComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"R:Awake", "R:OnEnable"}));
    runtime.Frame(0.02);
    EXPECT_LT(IndexOf(journal, "R:Start"), IndexOf(journal, "R:FixedUpdate"));
    EXPECT_LT(IndexOf(journal, "R:FixedUpdate"), IndexOf(journal, "R:Update"));
    runtime.Frame(0.02);
    EXPECT_EQ(recorder->Count("Start"), 1);
    EXPECT_EQ(recorder->Count("Update"), 2);
}

TEST_F(LifecycleTest, DisabledComponentsAndInactiveObjectsGetNoTicks) {
    GameObject* parent = CreateGameObject("Parent");
    GameObject* child = CreateGameObject("Child", &parent->transform());
    auto* on_child = child->AddComponent<Recorder>("C", journal);
    auto* disabled = parent->AddComponent<Recorder>("D", journal);
    disabled->SetEnabled(false);
    EXPECT_EQ(disabled->Count("OnDisable"), 1);

    parent->SetActive(false);
    EXPECT_EQ(on_child->Count("OnDisable"), 1);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf reports only the object's own flag, whereas activeInHierarchy also depends on its
    // ancestors.
    EXPECT_TRUE(child->activeSelf());
    runtime.RunFrames(3, 0.02);
    EXPECT_EQ(on_child->Count("Update"), 0);
    // The child was inactive before its first frame, so its Start is still owed and comes after
    // reactivation.
    EXPECT_EQ(on_child->Count("Start"), 0);
    EXPECT_EQ(disabled->Count("Update"), 0);

    // This is the child's second OnEnable; the first came with AddComponent. Awake is not needed
    // again, and Start waits for the next frame.
    parent->SetActive(true);
    EXPECT_EQ(on_child->Count("OnEnable"), 2);
    runtime.Frame(0.02);
    EXPECT_EQ(on_child->Count("Start"), 1);
    EXPECT_EQ(on_child->Count("Update"), 1);
    EXPECT_EQ(disabled->Count("Start"), 0) << "a disabled component starts only once enabled";
    disabled->SetEnabled(true);
    runtime.Frame(0.02);
    EXPECT_EQ(disabled->Count("Start"), 1);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesWhenFirstActivated) {
    GameObject* object = CreateGameObject("Sleeper");
    // Adding a component to an inactive object defers even Awake, which is why the journal stays
    // empty until activation.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>("S", journal);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(recorder->Count("Awake"), 1);
    EXPECT_EQ(recorder->Count("OnEnable"), 1);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesChildren) {
    GameObject* parent = CreateGameObject("Parent");
    GameObject* child = CreateGameObject("Child", &parent->transform());
    parent->AddComponent<Recorder>("P", journal);
    child->AddComponent<Recorder>("C", journal);
    runtime.Frame(0.02);
    // Destroy marks the whole subtree at once but leaves it in the scene. Until the frame ends it
    // can be found by name, while searches by type already pass over it.
    Destroy(parent);
    EXPECT_NE(GameObject::Find("Parent/Child"), nullptr) << "still there until the frame ends";
    EXPECT_TRUE(child->IsPendingDestroy());
    EXPECT_TRUE(FindObjectsOfType<Recorder>().empty()) << "lookups by type skip what is going";
    // Drops the lines of creation and of the first frame, so what follows counts only the frame in
    // which the objects go.
    journal.clear();
    runtime.Frame(0.02);
    EXPECT_EQ(Only(journal, ":Update").size(), 2u) << "destroyed objects finish their frame";
    // The parent's OnDestroy comes before the child's.
    EXPECT_EQ(Only(journal, ":OnDestroy"),
              (std::vector<std::string>{"P:OnDestroy", "C:OnDestroy"}));
    EXPECT_LT(IndexOf(journal, "P:OnDisable"), IndexOf(journal, "P:OnDestroy"));
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_TRUE(SceneManager::GetActiveScene().objects().empty());
}

TEST_F(LifecycleTest, SurvivingObjectsKeepLivingAcrossSceneLoads) {
    SceneManager::Register("Next", 2, [this](Scene& scene) {
        scene.CreateObject("Fresh")->AddComponent<Recorder>("F", journal);
    });
    GameObject* keeper = CreateGameObject("Keeper");
    auto* kept = keeper->AddComponent<Recorder>("K", journal);
    CreateGameObject("Lost")->AddComponent<Recorder>("L", journal);
    // Takes the keeper out of the coming teardown; its component and address stay the same across
    // the load.
    DontDestroyOnLoad(keeper);
    // The number is the index given to Register, so a scene can be requested by index as well as
    // by name.
    SceneManager::LoadScene(2);
    runtime.Frame(0.02);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "L:OnDestroy"), 1);
    EXPECT_EQ(kept->Count("OnDestroy"), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(GameObject::Find("Lost"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
    LogCapture capture;
    CreateGameObject("Here");
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(42);
    runtime.Frame(0.02);
    // Each failed request logs one error, one for the name and one for the index. The object made
    // before them survives the frame, so the current scene was not torn down.
    EXPECT_EQ(capture.ErrorCount(), 2);
    EXPECT_NE(GameObject::Find("Here"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadBuildsOneStepPerFrameWithProgress) {
    int built = 0;
    // The vector holds four copies of one lambda, but all refer to the same counter, so the steps
    // create Piece0 to Piece3.
    std::vector<SceneStep> steps(
        4, [&built](Scene& scene) { scene.CreateObject("Piece" + std::to_string(built++)); });
    SceneManager::Register("Big", 3, steps);
    auto operation = SceneManager::LoadSceneAsync("Big");
    // Holds the finished scene back, so that building and activation can be observed separately.
    operation->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        runtime.Frame(0.02);
        progress.push_back(operation->progress());
    }
    // Building accounts for the first 0.9 of the progress: one step of four gives 0.9 / 4 = 0.225,
    // and four give 0.9. There it stays while activation is withheld.
    EXPECT_THAT(progress,
                ::testing::Pointwise(::testing::FloatEq(),
                                     std::vector<float>{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->isDone());
    // The runtime's initial scene remains the active one until activation.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    operation->allowSceneActivation = true;
    runtime.Frame(0.02);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
    EXPECT_NE(GameObject::Find("Piece3"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadedIsRaisedAfterWakeAndBeforeStart) {
    SceneManager::Register("Watched", 4, [this](Scene& scene) {
        scene.CreateObject("W")->AddComponent<Recorder>("W", journal);
    });
    // The handler captures the fixture and uses it as owner, so it is removed under the same
    // pointer before the test ends.
    SceneManager::sceneLoaded().Add(
        this, [this](Scene& scene, LoadSceneMode) { journal.push_back("loaded:" + scene.name()); });
    SceneManager::LoadScene("Watched");
    runtime.Frame(0.02);
    // The first frame loads the scene and raises the event at its end; Start needs this second
    // one.
    runtime.Frame(0.02);
    EXPECT_LT(IndexOf(journal, "W:OnEnable"), IndexOf(journal, "loaded:Watched"));
    EXPECT_LT(IndexOf(journal, "loaded:Watched"), IndexOf(journal, "W:Start"));
    SceneManager::sceneLoaded().Remove(this);
}

TEST(TearDownTest, EveryComponentIsDisabledBeforeAnyObjectOfTheSceneGoes) {
    bool hubGone = false;
    std::vector<bool> hubGoneAtDisable;
    auto build = [&] {
        // The hub comes first, so it would be destroyed before its listener.
        auto* hub = CreateGameObject("Hub")->AddComponent<EventHub>();
        hub->gone = &hubGone;
        auto* listener = CreateGameObject("Listener")->AddComponent<EventListener>();
        listener->hub = hub;
        listener->hubGoneAtDisable = &hubGoneAtDisable;
    };
    {
        Runtime runtime;
        SceneManager::Register("Listening", 1, [&](Scene&) { build(); });
        SceneManager::Register("Quiet", 2, [](Scene&) {});
        SceneManager::LoadScene("Listening");
        runtime.Frame(0.02);
        SceneManager::LoadScene("Quiet");  // a scene load tears the old scene down
        runtime.Frame(0.02);
        // Although the hub was created first, the listener's OnDisable ran before the hub's
        // OnDestroy, since disabling covers the whole scene before destruction begins.
        EXPECT_EQ(hubGoneAtDisable, std::vector<bool>{false});
        // The first hub's OnDestroy set the flag. Left at true, it would make the second listener
        // record a hub that is gone.
        hubGone = false;
        SceneManager::LoadScene("Listening");
        runtime.Frame(0.02);
    }  // and so does the end of the runtime
    // The second entry was written during the destruction of the runtime, which is why the flags
    // are declared outside its block.
    EXPECT_EQ(hubGoneAtDisable, (std::vector<bool>{false, false}));
    EXPECT_TRUE(hubGone);
}

TEST(TearDownTest, ASurvivingListenerLeavesTheActiveScenesEventBeforeTheRuntimeEnds) {
    bool hubGone = false;
    std::vector<bool> hubGoneAtDisable;
    {
        Runtime runtime;
        auto* hub = CreateGameObject("Hub")->AddComponent<EventHub>();
        hub->gone = &hubGone;
        GameObject* keeper = CreateGameObject("Listener");
        keeper->SetActive(false);  // enabled once it knows its hub
        auto* listener = keeper->AddComponent<EventListener>();
        listener->hub = hub;
        listener->hubGoneAtDisable = &hubGoneAtDisable;
        // Activation runs OnEnable, which subscribes to the hub set just above.
        keeper->SetActive(true);
        DontDestroyOnLoad(keeper);  // torn down after the active scene
        runtime.Frame(0.02);
    }
    // The keeper's own objects go later than the hub, yet its listener was disabled first:
    // disabling reaches the surviving objects too before the active scene's objects are destroyed.
    EXPECT_EQ(hubGoneAtDisable, std::vector<bool>{false});
}

}  // namespace

namespace {

// A component with an event, and one on another object that listens while it is enabled.
struct Broadcaster : engine::Component {
    engine::Event<> event{"Broadcast"};
};
struct Listener : engine::Component {
    Broadcaster* source = nullptr;
    std::vector<std::string>* journal = nullptr;
    void OnEnable() override {
        source->event.Add(this, [] {});
    }
    // Unlike EventListener, this touches the source without a check, so it relies on the source
    // still existing whenever the listener is disabled.
    void OnDisable() override {
        source->event.Remove(this);
        // Asking the event again after the removal shows that the removal took effect on a live
        // event; this listener is its only subscriber.
        journal->push_back(source->event.HasSubscribers() ? "still subscribed" : "unsubscribed");
    }
};

TEST_F(LifecycleTest, ATornDownSceneLetsEveryComponentUnsubscribeBeforeAnyObjectIsFreed) {
    SceneManager::Register("Pair", 1, [this](Scene& scene) {
        auto* source = scene.CreateObject("Hub")->AddComponent<Broadcaster>();
        auto* listener = scene.CreateObject("Listener")->AddComponent<Listener>();
        listener->source = source;
        listener->journal = &journal;
    });
    SceneManager::Register("Empty", 2, [](Scene&) {});
    SceneManager::LoadScene("Pair");
    runtime.Frame(0.02);
    SceneManager::LoadScene("Empty");
    runtime.Frame(0.02);
    // Only OnDisable writes here, so the single line also shows that the listener was disabled
    // exactly once.
    EXPECT_EQ(journal, std::vector<std::string>{"unsubscribed"});
}

}  // namespace
