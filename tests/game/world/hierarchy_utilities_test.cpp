/*
 * Tests two components that act on a whole object tree when it wakes: one sets a layer by name,
 * the other hides meshes. Tree builds the objects asleep, the test adds and configures a
 * component, and activating the root sets it off.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/hierarchy_utilities.h"

using namespace railmoor;

namespace {

// A root with a child and a grandchild, each drawing a mesh; inactive until the test wakes it.
struct Tree {
    Tree() {
        root = engine::CreateGameObject("Root");
        // The root must sleep until layerName is filled in, because the component does its work on
        // waking.
        root->SetActive(false);
        child = engine::CreateGameObject("Child", &root->transform());
        grandchild = engine::CreateGameObject("Grandchild", &child->transform());
        for (engine::GameObject* o : {root, child, grandchild})
            o->AddComponent<engine::MeshRenderer>();
        grandchild->SetActive(false);  // hidden ones are reached too
    }
    engine::GameObject *root, *child, *grandchild;
};

}  // namespace

TEST(HierarchyUtilities, ALayerByNameReachesEveryDescendant) {
    engine::Runtime runtime;
    Tree tree;
    tree.root->AddComponent<ChangeChildrenLayer>()->layerName = "Ground";
    tree.root->SetActive(true);
    for (engine::GameObject* o : {tree.root, tree.child, tree.grandchild})
        EXPECT_EQ(o->layer(), 10) << o->name();

    Tree unknown;
    // Layer 3 is a value the child would not have by itself, so any write, even of a default,
    // would show.
    unknown.child->SetLayer(3);
    unknown.root->AddComponent<ChangeChildrenLayer>()->layerName = "Nowhere";
    unknown.root->SetActive(true);
    EXPECT_EQ(unknown.child->layer(), 3) << "an unknown name changes nothing";
    EXPECT_EQ(LayerFromName("UI"), 5);
    EXPECT_FALSE(LayerFromName("ui").has_value()) << "names are exact";
}

TEST(HierarchyUtilities, EveryMeshBelowIsHidden) {
    engine::Runtime runtime;
    Tree tree;
    tree.root->AddComponent<DisableChildrenMesh>();
    tree.root->SetActive(true);
    // The renderers are switched off; the objects keep their own active state.
    for (engine::GameObject* o : {tree.root, tree.child, tree.grandchild})
        EXPECT_FALSE(o->GetComponent<engine::MeshRenderer>()->IsEnabled()) << o->name();
}
