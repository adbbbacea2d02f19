#include <gtest/gtest.h>

#include <string>

#include "cards/display/CardTextSprites.h"
#include "contracts/helpers/CardUtils.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextSpriteSet.h"

using VMR::Core::Services::Cards::CardTextSprites;
using VMR::Core::Utils::CardUtils;

namespace {

// Every picture a card label can name is in the set, so no card line loses its mark.
TEST(CardTextSpritesTest, HoldsTheMarksAndEverySeasonIconTheCardViewsName) {
    const auto set = CardTextSprites::Build();
    for (const char* mark : {CardTextSprites::ARTIST, CardTextSprites::COPYRIGHT}) EXPECT_NE(set->Find(mark), nullptr) << mark;
    for (int season = 0; season <= 4; ++season) {
        for (int cardSet = 0; cardSet <= 3; ++cardSet) {
            const std::string icon = CardUtils::GetIconFromSeasonAndSet(season, cardSet);
            EXPECT_NE(set->Find(icon), nullptr) << icon << " for season " << season << " set " << cardSet;
        }
    }
    // The blockchain line opens with its token state's mark.
    for (const char* state : {"static", "eternal", "frozen", "physical"}) EXPECT_NE(set->Find(state), nullptr) << state;
    EXPECT_EQ(set->Count(), CardTextSprites::Names().size());
    // Pictures drawn: opaque at the centre, clear in the corner.
    for (const std::string& name : CardTextSprites::Names()) {
        SCOPED_TRACE(name);
        const auto sprite = set->Find(name);
        ASSERT_NE(sprite, nullptr);
        const auto& texture = *sprite->GetTexture();
        ASSERT_TRUE(texture.HasPixels());
        const auto alphaAt = [&](int x, int y) { return texture.Pixels()[static_cast<size_t>((y * texture.Width() + x) * 4 + 3)]; };
        EXPECT_EQ(alphaAt(0, 0), 0);
        EXPECT_GT(alphaAt(texture.Width() / 2, texture.Height() / 2 + (name == CardTextSprites::COPYRIGHT ? texture.Height() / 3 : 0)), 200);
    }
}

}  // namespace
