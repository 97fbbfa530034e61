// Look-ups by name go through each scene's name index; whatever happens to the objects, they
// answer what a plain walk over the scene's objects in creation order answers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

// The first object of that name, or the object at that path under the first root of the path's
// first name that has it; inactive ones only when asked.
GameObject* Walk(const Scene& scene, std::string_view name_or_path, bool include_inactive) {
    const size_t slash = name_or_path.find('/');
    for (const auto& object : scene.objects()) {
        if (slash == std::string_view::npos) {
            if (object->name() == name_or_path && !object->IsPendingDestroy() &&
                (include_inactive || object->activeInHierarchy()))
                return object.get();
            continue;
        }
        if (object->transform().parent() || object->name() != name_or_path.substr(0, slash))
            continue;
        Transform* t = object->transform().Find(name_or_path.substr(slash + 1));
        if (t && (include_inactive || t->gameObject().activeInHierarchy()))
            return &t->gameObject();
    }
    return nullptr;
}

const std::vector<std::string> kNames{"Hud", "Panel", "Button", "Panel", "Train"};
const std::vector<std::string> kQueries{"Hud",      "Panel",     "Button",       "Train",
                                        "Missing",  "Hud/Panel", "Panel/Button", "Hud/Panel/Button",
                                        "Train/Hud"};

class NameIndexTest : public ::testing::Test {
  protected:
    // Objects not yet on their way out, in every loaded scene.
    std::vector<GameObject*> Live() const {
        std::vector<GameObject*> live;
        for (Scene* scene : LoadedScenes())
            for (const auto& object : scene->objects())
                if (!object->IsPendingDestroy())
                    live.push_back(object.get());
        return live;
    }
    void ExpectTheWalksAnswers(int step) const {
        for (const std::string& query : kQueries) {
            GameObject* first = nullptr;
            for (Scene* scene : LoadedScenes()) {
                for (bool inactive : {false, true})
                    ASSERT_EQ(scene->Find(query, inactive), Walk(*scene, query, inactive))
                        << "step " << step << " " << query << " in " << scene->name()
                        << (inactive ? " with inactive" : "");
                if (!first)
                    first = Walk(*scene, query, false);
            }
            ASSERT_EQ(GameObject::Find(query), first) << "step " << step << " " << query;
        }
    }

    Runtime runtime;
};

TEST_F(NameIndexTest, RandomCreationsRenamesMovesAndDestructionsFindWhatTheWalkFinds) {
    std::mt19937 rng(20261225);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    for (int step = 0; step < 3000; ++step) {
        const std::vector<GameObject*> live = Live();
        GameObject* some = live.empty() ? nullptr : live[pick(live.size())];
        GameObject* other = live.empty() ? nullptr : live[pick(live.size())];
        switch (live.size() < 8 ? 0 : pick(10)) {
            case 0:
                CreateGameObject(kNames[pick(kNames.size())]);
                break;
            case 1:
                CreateGameObject(kNames[pick(kNames.size())], &some->transform());
                break;
            case 2:
                some->SetName(kNames[pick(kNames.size())]);
                break;
            case 3:
                some->SetActive(!some->activeSelf());
                break;
            case 4:
                some->transform().SetParent(pick(4) == 0 ? nullptr : &other->transform());
                break;
            case 5:
                Destroy(some);
                break;
            case 6:
                DestroyImmediate(some);
                break;
            case 7:
                DontDestroyOnLoad(some);
                break;
            case 8:
                runtime.Frame(0.02);
                break;
            default:  // a rename to what it is already, then a new name nobody looks for
                some->SetName(some->name());
                if (pick(3) == 0)
                    some->SetName("Renamed");
                break;
        }
        ExpectTheWalksAnswers(step);
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
