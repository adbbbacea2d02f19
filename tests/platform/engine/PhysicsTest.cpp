/*
 * Places colliders on named layers along the Z axis and checks which of them a ray reports, and at
 * what distance. The fixture names two layers, and its helper builds an object with its layer and
 * position set before the collider is added. No frame is stepped: the ray casts see moved,
 * disabled, deactivated and destroyed colliders immediately.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using namespace VMR::Platform;

namespace {
class PhysicsFixture : public testing::Test {
protected:
    void SetUp() override {
        LayerMask::SetLayerName(8, "Board");
        LayerMask::SetLayerName(9, "Cards");
    }
    // Layer names are set through static calls and are not tied to the engine, so they are put
    // back for the next test.
    void TearDown() override { LayerMask::ResetNames(); }

    template <class T>
    T& Place(const char* name, Vector3 position, const char* layer) {
        GameObject& object = GameObject::Create(name);
        // The layer must be a known name, since an unknown one gives -1.
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    TestLoop loop;
    Engine engine{loop.Loop()};
};
}  // namespace

TEST_F(PhysicsFixture, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Cards"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    // A name that is not known adds no bit, so the result is 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Board", "Cards", "Nothing"}), (1 << 8) | (1 << 9));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, LayerMask::IgnoreRaycastLayer));
}

TEST_F(PhysicsFixture, RayCastReturnsTheNearestColliderOnAMaskedLayer) {
    // Along +Z from the origin: a card at 5, the board at 10, a far card at 20.
    auto& nearCard = Place<BoxCollider>("NearCard", {0, 0, 5}, "Cards");
    auto& board = Place<BoxCollider>("Board", {0, 0, 10}, "Board");
    // One unit deep around z = 10, so its front face is at 9.5. The cards' front faces are at 5 -
    // 0.5 = 4.5 and 20 - 0.5 = 19.5.
    board.Size = {10, 10, 1};
    Place<SphereCollider>("FarCard", {0, 0, 20}, "Cards");
    const Ray ray({0, 0, 0}, {0, 0, 1});

    struct Case {
        int mask;
        // Null means that no hit is expected, and the distance is then not looked at.
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {LayerMask::Everything, "NearCard", 4.5f},
        {LayerMask::GetMask({"Board"}), "Board", 9.5f},
        {LayerMask::GetMask({"Cards"}), "NearCard", 4.5f},
        {LayerMask::GetMask({"UI"}), nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(ray, hit, Physics::MaxDistance, c.mask);
        SCOPED_TRACE(c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The ray starts at the origin and runs along +Z, so the hit's z equals its distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
    }

    // Disabled, inactive, too far and behind the ray: none of them is hit.
    nearCard.SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, LayerMask::GetMask({"Cards"})));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "FarCard");
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    // The far card begins at 19.5, beyond this reach of 15.
    EXPECT_FALSE(Physics::Raycast(ray, 15.0f, LayerMask::GetMask({"Cards"})));
    // The hit still refers to the far card, because the cast above takes no hit to fill.
    hit.collider->GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f, LayerMask::GetMask({"Cards"})));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), 100.0f, LayerMask::Everything));
    // The near card is disabled and the far one inactive, which leaves the board.
    EXPECT_EQ(Physics::RaycastAll(ray, 100.0f, LayerMask::Everything).size(), 1u);
}

TEST_F(PhysicsFixture, RotatedAndScaledBoxesAndDestroyedColliders) {
    auto& box = Place<BoxCollider>("Tilted", {0, 0, 10}, "Default");
    box.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    // Half the edge is now 1, so the turned box reaches about 1.414 along Z and X. The ray
    // therefore meets it near 8.586, while one at x = 2 passes by.
    box.GetTransform().SetLocalScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // A unit cube doubled and turned 45 degrees shows its edge: half diagonal is sqrt(2).
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-3f);
    // Off to the side the ray misses it.
    EXPECT_FALSE(Physics::Raycast(Ray({2, 0, 0}, {0, 0, 1})));

    DestroyImmediate(box.GetGameObject());
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
}
