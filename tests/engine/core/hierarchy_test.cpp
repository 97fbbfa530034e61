/*
 * Checks the object tree: conversion between local and world poses, reparenting, look-ups by name,
 * path and tag, sibling order and component searches. Each test builds a small tree in the
 * fixture's Runtime and asks the same question before and after a change, such as deactivating a
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Compares with a tolerance because rotating and scaling float coordinates leaves rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class HierarchyTest : public ::testing::Test {
  protected:
    Runtime runtime;
};

TEST_F(HierarchyTest, ChildPoseFollowsTheParent) {
    GameObject* parent = CreateGameObject("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // local +z points to world +x
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = CreateGameObject("Child", &parent->transform());
    // The offset is scaled, rotated, then moved: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0,
    // 0) and lands at (12, 0, 0).
    child->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // A world position is converted back to a local one. The offset (0, 4, 0) lies along the
    // rotation axis, so only the scale matters: 4 / 2 = 2.
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject* a = CreateGameObject("A");
    GameObject* b = CreateGameObject("B");
    a->transform().SetPosition({5, 0, 0});
    b->transform().SetPosition({1, 1, 1});
    // By default the world position stays and the local one is recomputed: (1, 1, 1) - (5, 0, 0) =
    // (-4, 1, 1).
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 1, 1});
    ExpectNear(b->transform().localPosition(), {-4, 1, 1});
    // With false the local values stay, so without a parent (-4, 1, 1) becomes the world position.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4, 1, 1});
}

TEST_F(HierarchyTest, FindsByNamePathAndTag) {
    GameObject* canvas = CreateGameObject("ControlCanvas");
    GameObject* panel = CreateGameObject("Panel", &canvas->transform());
    GameObject* button = CreateGameObject("Button", &panel->transform());
    button->SetTag("Player");
    EXPECT_EQ(GameObject::Find("ControlCanvas/Panel/Button"), button);
    EXPECT_EQ(canvas->transform().Find("Panel/Button"), &button->transform());
    EXPECT_EQ(canvas->transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    // The button's own flag is untouched; it drops out of the global searches because an ancestor
    // is inactive.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr) << "only active objects are found by name";
    EXPECT_EQ(canvas->transform().Find("Panel/Button"), &button->transform())
        << "a transform finds inactive children";
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    GameObject* parent = CreateGameObject("P");
    GameObject* first = CreateGameObject("1", &parent->transform());
    GameObject* second = CreateGameObject("2", &parent->transform());
    GameObject* third = CreateGameObject("3", &parent->transform());
    // The order becomes 3, 1, 2, and after the later move of the first child 3, 2, 1. An index
    // past the end gives null.
    third->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &third->transform());
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    first->transform().SetAsLastSibling();
    EXPECT_EQ(parent->transform().GetChild(1), &second->transform());
    EXPECT_EQ(parent->transform().GetChild(2), &first->transform());
    EXPECT_EQ(parent->transform().GetChild(3), nullptr);
}

TEST_F(HierarchyTest, ComponentLookupsByTypeWalkTheHierarchy) {
    struct Marker : Component {};
    struct Other : Component {};
    GameObject* root = CreateGameObject("Root");
    GameObject* child = CreateGameObject("Child", &root->transform());
    auto* marker = child->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    EXPECT_EQ(child->GetComponentInParent<Marker>(), marker);
    EXPECT_EQ(FindObjectOfType<Marker>(), marker);
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    // The argument true extends the search to inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(true), marker);
}

}  // namespace
