/*
 * Checks how transforms nest: world values composed from parent and local ones, reparenting with
 * world or local values kept, sibling order and path lookup, and swapping an object's transform
 * for a derived type. Each test builds a small tree of objects, changes it through the setters and
 * reads the result back at once, without stepping the loop. The expected numbers are worked out by
 * hand and compared through ExpectNear, while identity in the tree is checked by comparing
 * addresses.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "support/VectorExpectations.h"

using namespace VMR::Platform;

namespace {
using VMR::Tests::ExpectNear;

class TransformFixture : public testing::Test {
protected:
    TestLoop loop;
    // Must stay declared after the loop: members are initialised in declaration order, and this
    // initialiser calls into it.
    Engine engine{loop.Loop()};
};

// A transform with more state, standing in for a rect transform.
class WideTransform : public Transform {
public:
    float Width = 0.0f;
};
}  // namespace

TEST_F(TransformFixture, WorldValuesComposeTheParents) {
    Transform& parent = GameObject::Create("P").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("C", parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});

    // Scale applies first, then rotation, then translation: (0,0,1) doubles to (0,0,2), the 90
    // degree yaw turns it to (2,0,0), and the parent's position makes it (12,0,0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.Up(), {0, 1, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -4, 5})), {3, -4, 5});
    // A direction is only rotated, so its length stays 1; the vector below is scaled as well and
    // comes out with length 2.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});

    child.SetPosition({10, 5, 0});
    // The world offset (0,5,0) lies on the yaw axis, so undoing the rotation leaves it alone and
    // undoing the scale halves it.
    ExpectNear(child.LocalPosition(), {0, 2.5f, 0});
    child.SetRotation(Quaternion::Identity());
    // Cancelling the parent's 90 degree yaw takes a local yaw of -90, which is read back as 270.
    ExpectNear(child.LocalEulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformFixture, SetParentKeepsWorldOrLocalValuesAsAsked) {
    Transform& parent = GameObject::Create("P").GetTransform();
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalScale({2, 1, 1});
    Transform& kept = GameObject::Create("Kept").GetTransform();
    kept.SetLocalPosition({1, 1, 1});
    kept.SetParent(parent, true);
    ExpectNear(kept.Position(), {1, 1, 1});
    // On x, (1 - 5) / 2 = -2; the local scale likewise becomes 1 / 2 to cancel the parent's.
    ExpectNear(kept.LocalPosition(), {-2, 1, 1});
    ExpectNear(kept.LocalScale(), {0.5f, 1, 1});

    Transform& local = GameObject::Create("Local").GetTransform();
    local.SetLocalPosition({1, 1, 1});
    local.SetParent(parent, false);
    ExpectNear(local.LocalPosition(), {1, 1, 1});
    // Local values stay as they were, so the object moves in the world: 5 + 2 * 1 = 7 on x.
    ExpectNear(local.Position(), {7, 1, 1});

    local.SetParent(nullptr, true);
    ExpectNear(local.Position(), {7, 1, 1});
    EXPECT_EQ(local.Parent(), nullptr);
}

TEST_F(TransformFixture, ChildrenOrderSiblingIndexFindAndCycles) {
    GameObject& root = GameObject::Create("Root");
    Transform& a = GameObject::Create("A", root.GetTransform()).GetTransform();
    Transform& b = GameObject::Create("B", root.GetTransform()).GetTransform();
    Transform& c = GameObject::Create("C", root.GetTransform()).GetTransform();
    GameObject::Create("Deep", b);
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    c.SetAsFirstSibling();
    EXPECT_EQ(&root.GetTransform().GetChild(0), &c);
    // The order is now C, A, B; moving B to index 0 next gives B, C, A.
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    b.SetSiblingIndex(0);
    EXPECT_EQ(&root.GetTransform().GetChild(0), &b);
    EXPECT_EQ(root.GetTransform().Find("B/Deep")->GetGameObject().Name(), "Deep");
    EXPECT_EQ(root.GetTransform().Find("B/Missing"), nullptr);
    // A scene path starts with the root object's own name, whereas a transform's path starts at
    // its children.
    EXPECT_EQ(root.GetScene().Find("Root/B/Deep"), &root.GetTransform().Find("B/Deep")->GetGameObject());

    // Parenting under its own descendant is refused.
    root.GetTransform().SetParent(root.GetTransform().Find("B/Deep"));
    EXPECT_EQ(root.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(b.Find("Deep")->IsChildOf(root.GetTransform()));
    EXPECT_EQ(&b.Find("Deep")->Root(), &root.GetTransform());
}

TEST_F(TransformFixture, ReplacingTheTransformKeepsThePlaceInTheTree) {
    GameObject& parent = GameObject::Create("P");
    GameObject& object = GameObject::Create("O", parent.GetTransform());
    GameObject& child = GameObject::Create("C", object.GetTransform());
    object.GetTransform().SetLocalPosition({1, 2, 3});
    WideTransform& wide = object.AddComponent<WideTransform>();
    // Adding a transform type replaces the existing one, so the object's transform is now a
    // different instance and has to be fetched again.
    EXPECT_EQ(&object.GetTransform(), &wide);
    EXPECT_EQ(wide.Parent(), &parent.GetTransform());
    EXPECT_EQ(&parent.GetTransform().GetChild(0), &wide);
    EXPECT_EQ(child.GetTransform().Parent(), &wide);
    ExpectNear(wide.LocalPosition(), {1, 2, 3});
    EXPECT_EQ(object.GetComponents<Transform>().size(), 1u);
}
