// Lookups of a component by type answer as a dynamic_cast would, for bases, interfaces reached
// sideways and types seen for the first time late; and the cached activeInHierarchy flag stays
// what walking up the parents says, whatever the order of activations and reparentings.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

struct Pressable {
    virtual ~Pressable() = default;
    virtual int Press() = 0;
};
struct Base : Component {
    int base_value = 1;
};
// The interface comes first, so a Pressable* and a Component* of it differ by an offset.
struct Button : Pressable, Base {
    int Press() override { return 7; }
};
struct Lamp : Component {};
struct VirtualBase : virtual Base {};

TEST(ComponentLookupTest, ByTypeAnswersAsACastDoesForEveryKindOfType) {
    Runtime runtime;
    GameObject* object = CreateGameObject("Panel");
    auto* lamp = object->AddComponent<Lamp>();
    auto* button = object->AddComponent<Button>();
    auto* shared = object->AddComponent<VirtualBase>();

    EXPECT_EQ(object->GetComponent<Lamp>(), lamp);
    EXPECT_EQ(object->GetComponent<Button>(), button);
    EXPECT_EQ(object->GetComponent<Base>(), static_cast<Base*>(button));
    Pressable* pressable = object->GetComponent<Pressable>();
    ASSERT_EQ(pressable, static_cast<Pressable*>(button)) << "reached sideways, pointer adjusted";
    EXPECT_EQ(pressable->Press(), 7);
    EXPECT_EQ(object->GetComponent<VirtualBase>(), shared);
    EXPECT_EQ(object->GetComponents<Base>(),
              (std::vector<Base*>{static_cast<Base*>(button), static_cast<Base*>(shared)}));
    EXPECT_EQ(object->GetComponent<Base>()->base_value, 1);

    // A type's answer is remembered per exact type: a new object of a known type answers the
    // same, and an unknown type met later is decided when first seen.
    GameObject* other = CreateGameObject("Other");
    EXPECT_EQ(other->GetComponent<Pressable>(), nullptr);
    struct Late : Button {};
    auto* late = other->AddComponent<Late>();
    EXPECT_EQ(other->GetComponent<Pressable>(), static_cast<Pressable*>(late));
    EXPECT_EQ(other->GetComponent<Lamp>(), nullptr);
    EXPECT_EQ(ComponentCast<Lamp>(late), nullptr);
    EXPECT_EQ(ComponentCast<Button>(late), late);
}

TEST(ComponentLookupTest, ADestroyedComponentIsNotFound) {
    Runtime runtime;
    GameObject* object = CreateGameObject("Panel");
    auto* first = object->AddComponent<Button>();
    auto* second = object->AddComponent<Button>();
    Destroy(first);
    runtime.Frame(0.02);
    EXPECT_EQ(object->GetComponent<Button>(), second);
    EXPECT_EQ(object->GetComponents<Pressable>(), (std::vector<Pressable*>{second}));
}

bool WalkedActive(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf())
            return false;
    return true;
}

TEST(ActiveInHierarchyTest, TheCachedFlagFollowsEveryActivationAndReparenting) {
    Runtime runtime;
    std::vector<GameObject*> objects;
    std::mt19937 random(1234);
    auto pick = [&] { return objects[random() % objects.size()]; };
    for (int i = 0; i < 4; ++i)
        objects.push_back(CreateGameObject("Root" + std::to_string(i)));
    int mismatches = 0;
    for (int step = 0; step < 3000; ++step) {
        switch (random() % 4) {
            case 0:  // a new object, sometimes under a switched-off parent
                objects.push_back(CreateGameObject("Child", &pick()->transform()));
                break;
            case 1:
                pick()->SetActive(random() % 2 == 0);
                break;
            case 2:  // reparenting (loops are refused by the transform itself)
                pick()->transform().SetParent(random() % 5 == 0 ? nullptr : &pick()->transform());
                break;
            default:
                if (objects.size() > 8 && random() % 8 == 0) {
                    GameObject* gone = pick();
                    std::erase_if(objects, [gone](GameObject* o) {
                        return o->transform().IsChildOf(gone->transform());
                    });
                    DestroyImmediate(gone);
                }
        }
        for (GameObject* object : objects)
            mismatches += object->activeInHierarchy() != WalkedActive(*object);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(objects.size(), 100u);
}

}  // namespace
