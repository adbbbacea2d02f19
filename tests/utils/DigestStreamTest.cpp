/*
 * Checks that feeding a text in blocks gives the same digest as hashing it whole.
 */
#include <gtest/gtest.h>

#include "utils/Cryptography.h"
#include "utils/DigestStream.h"

namespace {

using VMR::Core::Utils::Cryptography;
using VMR::Core::Utils::DigestStream;

TEST(DigestStreamTest, BlocksDigestLikeTheWholeText) {
    const std::string text = "The quick brown fox jumps over the lazy dog, in several blocks of uneven size.";
    for (const auto algorithm : {Cryptography::HashingAlgorithm::SHA256, Cryptography::HashingAlgorithm::MD5}) {
        DigestStream stream(algorithm);
        // The 78 characters make eleven blocks of seven and a last one of a single character.
        for (size_t offset = 0; offset < text.size(); offset += 7) stream.Update(std::string_view(text).substr(offset, 7));
        EXPECT_EQ(stream.Bytes(), text.size());
        const auto digest = stream.Finish();
        EXPECT_EQ(digest, Cryptography::Hash(algorithm, text));
        // Finishing again must repeat the digest.
        EXPECT_EQ(stream.Finish(), digest);
    }
    DigestStream empty;
    // Without an argument the algorithm is SHA-256.
    EXPECT_EQ(empty.Finish(), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

}  // namespace
