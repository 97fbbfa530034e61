// Lookups by type and the frame loop's tick lists follow components as they come and go.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/recorder.h"

using namespace engine;
using testing_support::Recorder;

namespace {

// Derived is a Base and LateComer is a Derived, so a lookup by Base has to return all three kinds.
// Unrelated shares an object with a Base below and has to stay out of the results.
struct Base : Component {};
struct Derived : Base {};
struct Unrelated : Component {};
struct LateComer : Derived {};  // a type first made after the lookups below have run

// Calls `action` from its own Update, once.
struct Actor : Component {
    // Work to run inside the next Update. A test sets it between frames, so it takes effect in the
    // middle of the frame loop's pass over the components.
    std::function<void()> action;
    void Update() override {
        // The exchange empties the member before the call, so one assignment runs once, and an
        // action could set a follow-up without having it wiped afterwards.
        if (action)
            std::exchange(action, nullptr)();
    }
};

class TypedLookupTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the journal handed to the recorders outlives the
    // runtime.
    std::vector<std::string> journal;
    Runtime runtime;
};

TEST_F(TypedLookupTest, ALookupFindsDerivedTypesInSceneOrder) {
    GameObject* survivor = CreateGameObject("Survivor");
    auto* kept = survivor->AddComponent<Base>();
    // Survivor is created first yet expected last below, which shows that the order goes by scene
    // and not by age.
    DontDestroyOnLoad(survivor);
    GameObject* first = CreateGameObject("First");
    auto* first_base = first->AddComponent<Base>();
    first->AddComponent<Unrelated>();
    GameObject* second = CreateGameObject("Second");
    // The Derived goes on before the Base, so the expected order within Second is the order of
    // adding, not of type.
    auto* second_derived = second->AddComponent<Derived>();
    auto* second_base = second->AddComponent<Base>();

    EXPECT_EQ(FindObjectsOfType<Base>(),
              (std::vector<Base*>{first_base, second_derived, second_base, kept}))
        << "the active scene's objects, then the surviving scene's; components as added";
    EXPECT_EQ(FindObjectsOfType<Derived>(), (std::vector<Derived*>{second_derived}));
    EXPECT_EQ(FindObjectOfType<Base>(), first_base);
    // Asks for LateComer while none exists. The lookups after the next AddComponent then check
    // that answers for Derived take in a type first met later.
    EXPECT_EQ(FindObjectOfType<LateComer>(), nullptr);

    auto* late = first->AddComponent<LateComer>();
    // The newest component comes first here, because First stands ahead of Second in the scene.
    EXPECT_EQ(FindObjectsOfType<Derived>(), (std::vector<Derived*>{late, second_derived}));
    EXPECT_EQ(FindObjectOfType<LateComer>(), late);
    // Moving an object to the surviving scene puts it after everything already there.
    DontDestroyOnLoad(first);
    EXPECT_EQ(FindObjectsOfType<Base>(),
              (std::vector<Base*>{second_derived, second_base, kept, first_base, late}));
}

TEST_F(TypedLookupTest, ALookupSkipsWhatIsInactiveGoingOrNotLoadedYet) {
    GameObject* parent = CreateGameObject("Parent");
    // Only the parent is deactivated below, so this component becomes inactive through the
    // hierarchy and not by a call on its own object.
    auto* sleeping = CreateGameObject("Child", &parent->transform())->AddComponent<Derived>();
    auto* awake = CreateGameObject("Other")->AddComponent<Derived>();
    parent->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Derived>(), (std::vector<Derived*>{awake}));
    EXPECT_EQ(FindObjectsOfType<Derived>(true), (std::vector<Derived*>{sleeping, awake}));

    // The object drops out of lookups as soon as Destroy is called, before the frame that finishes
    // the removal.
    Destroy(&awake->gameObject());
    EXPECT_EQ(FindObjectsOfType<Derived>(), (std::vector<Derived*>{})) << "going at frame end";
    runtime.Frame(0.02);
    EXPECT_EQ(FindObjectsOfType<Derived>(true), (std::vector<Derived*>{sleeping}));
    // This destroys the component alone and not its object. The lookup afterwards includes
    // inactive ones, so a null result means it is really gone.
    Destroy(sleeping);
    runtime.Frame(0.02);
    EXPECT_EQ(FindObjectOfType<Derived>(true), nullptr);

    // A scene built over frames is found only once it is the active scene.
    SceneManager::Register(
        "Later", 1,
        {[](Scene& scene) { scene.CreateObject("Built")->AddComponent<Derived>(); },
         [](Scene&) {}});
    auto load = SceneManager::LoadSceneAsync("Later");
    // With activation held back, the three frames outnumber the two build steps, and the lookup
    // must still find nothing.
    load->allowSceneActivation = false;
    runtime.RunFrames(3, 0.02);
    EXPECT_EQ(FindObjectOfType<Derived>(), nullptr);
    load->allowSceneActivation = true;
    runtime.Frame(0.02);
    ASSERT_NE(FindObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Derived>()->gameObject().name(), "Built");
}

struct TickCase {
    const char* what;
    // Both steps get the object and its recorder, so a case can act on either. A step may also do
    // nothing.
    std::function<void(GameObject&object, Recorder&recorder)> stop, resume;
};

TEST_F(TypedLookupTest, TicksStopAndResumeWithTheComponentsState) {
    const TickCase cases[] = {
        {"disabled", [](GameObject&, Recorder& r) { r.SetEnabled(false); },
         [](GameObject&, Recorder& r) { r.SetEnabled(true); }},
        {"deactivated", [](GameObject& o, Recorder&) { o.SetActive(false); },
         [](GameObject& o, Recorder&) { o.SetActive(true); }},
        {"moved under an inactive parent",
         [](GameObject& o, Recorder&) {
             // The parent is switched off before the move, so reparenting alone is what makes the
             // object inactive.
             GameObject* off = CreateGameObject("Off");
             off->SetActive(false);
             o.transform().SetParent(&off->transform());
         },
         [](GameObject& o, Recorder&) { o.transform().SetParent(nullptr); }},
        {"moved to the surviving scene", [](GameObject&, Recorder&) {},
         [](GameObject& o, Recorder&) { DontDestroyOnLoad(&o); }},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = CreateGameObject("Ticking");
        auto* recorder = object->AddComponent<Recorder>(c.what, journal);
        runtime.RunFrames(2, 0.02);
        ASSERT_EQ(recorder->Count("Update"), 2);
        c.stop(*object, *recorder);
        runtime.RunFrames(2, 0.02);
        // The baseline is taken after the middle frames and not assumed to be 2, since the last
        // case has an empty stop and keeps ticking through them.
        const int stopped = recorder->Count("Update");
        c.resume(*object, *recorder);
        runtime.RunFrames(2, 0.02);
        EXPECT_EQ(recorder->Count("Update") - stopped, 2) << "ticks again";
        EXPECT_EQ(recorder->Count("LateUpdate"), recorder->Count("Update"));
        // This relies on a 0.02 s frame running exactly one fixed step; another frame length could
        // break the equality.
        EXPECT_EQ(recorder->Count("FixedUpdate"), recorder->Count("Update"));
        // Resuming must not start the component a second time.
        EXPECT_EQ(recorder->Count("Start"), 1);
        // Removed at once, so this recorder does not tick during the next case.
        DestroyImmediate(object);
    }
}

TEST_F(TypedLookupTest, WhatAnUpdateCreatesStartsNextFrameAndWhatItDestroysStopsAtOnce) {
    GameObject* object = CreateGameObject("Actor");
    auto* actor = object->AddComponent<Actor>();
    // Victim is created after Actor, and the check below that a disabled victim misses its Update
    // in the same frame depends on that order.
    auto* victim = CreateGameObject("Victim")->AddComponent<Recorder>("V", journal);
    Recorder* made = nullptr;
    // This frame gets the actor and the victim started before any action is set.
    runtime.Frame(0.02);
    actor->action = [&] { made = CreateGameObject("Made")->AddComponent<Recorder>("M", journal); };
    runtime.Frame(0.02);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Count("Awake"), 1);
    EXPECT_EQ(made->Count("Update") + made->Count("LateUpdate"), 0) << "ticks only once started";
    runtime.Frame(0.02);
    EXPECT_EQ(made->Count("Start"), 1);
    EXPECT_EQ(made->Count("Update"), 1);
    EXPECT_EQ(made->Count("LateUpdate"), 1);

    const int before = victim->Count("Update");
    // The actor's Update runs earlier in the same pass, so the victim's count must not rise even
    // in this frame.
    actor->action = [&] { victim->SetEnabled(false); };
    runtime.Frame(0.02);
    EXPECT_EQ(victim->Count("Update"), before) << "the actor comes first and disables it";
    Destroy(victim);
    runtime.RunFrames(2, 0.02);
    EXPECT_EQ(FindObjectOfType<Recorder>(), made);
}

}  // namespace
