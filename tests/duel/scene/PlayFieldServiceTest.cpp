/*
 * Sets fields on a live service and compares the sequence of values its observable publishes with
 * the expected one. The fixture subscribes before each test body, so Seen opens with the null that
 * stands for an uncovered field. Values are shared pointers and compare by identity, which is how
 * two fields with equal contents are told apart. The last test checks the model's copy methods
 * alone, without the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/services/PlayFieldService.h"

namespace PlayFieldServiceTest {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayFieldModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayFieldService;
using VMR::DTO::TcgCommon::CardElement;
using FieldValue = PlayFieldService::FieldValue;

FieldValue Field(CardElement element, int32_t turns) { return std::make_shared<const PlayFieldModel>(element, turns); }

class PlayFieldServiceTest : public ::testing::Test {
protected:
    PlayFieldServiceTest() {
        Fields.Initialize();
        Subscription = Fields.Field().Subscribe([this](const FieldValue& field) { Seen.push_back(field); });
    }
    ~PlayFieldServiceTest() override {
        Subscription.Dispose();
        Fields.Dispose();
    }

    PlayFieldService Fields;
    std::vector<FieldValue> Seen;
    VMR::Platform::Disposable Subscription;
};

TEST_F(PlayFieldServiceTest, EveryNewFieldPublishesEvenWithTheSameValues) {
    const auto first = Field(CardElement::FIRE, 2);
    const auto second = Field(CardElement::FIRE, 2);
    // Three calls give two new entries: second differs from first by pointer despite equal
    // contents, while repeating the same pointer publishes nothing.
    Fields.Set(first);
    Fields.Set(second);
    Fields.Set(second);
    EXPECT_EQ(Seen, (std::vector<FieldValue>{nullptr, first, second}));
}

TEST_F(PlayFieldServiceTest, AFieldWithoutATurnLeftCoversNothing) {
    struct Case {
        int32_t Turns;
        bool Covers;
    };
    const Case cases[] = {{1, true}, {0, false}, {-3, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Turns);
        // A covering field goes in first, so a case that ends in null is a real change and
        // publishes exactly once. Without it, the -3 case would start from the null left by 0 and
        // leave Seen empty.
        Fields.Set(Field(CardElement::WATER, 3));
        Seen.clear();
        const auto field = Field(CardElement::LIFE, test.Turns);
        Fields.Set(field);
        ASSERT_EQ(Seen.size(), 1u);
        EXPECT_EQ(Seen[0], test.Covers ? field : nullptr);
        EXPECT_EQ(Fields.Field().Value(), Seen[0]);
    }
    // The last case left the field null, so neither an explicit null nor a field with zero turns
    // changes anything.
    Seen.clear();
    Fields.Set(nullptr);
    Fields.Set(Field(CardElement::LIFE, 0));
    EXPECT_TRUE(Seen.empty());
}

TEST(PlayFieldModelTest, CopiesReplaceOneField) {
    const PlayFieldModel field(CardElement::DARK, 3);
    const auto lasting = field.WithRemainingTurnCount(1);
    const auto lit = field.WithElement(CardElement::LIGHT);
    EXPECT_EQ(lasting.Element, CardElement::DARK);
    EXPECT_EQ(lasting.RemainingTurnCount, 1);
    EXPECT_EQ(lit.Element, CardElement::LIGHT);
    EXPECT_EQ(lit.RemainingTurnCount, 3);
}

}  // namespace PlayFieldServiceTest
