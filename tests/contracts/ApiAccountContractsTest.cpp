/*
 * Pins the GraphQL contracts of the account side: the documents sent, the JSON written for
 * variables and the JSON read back into records. Some tests walk the compiled operation tables and
 * check rules that hold for each document; others compare single requests with exact text or read
 * small answers and look at chosen members. Field names are taken as the server spells them, odd
 * spellings included, because a corrected name would no longer match on the wire. Two tests also
 * record where one document selects fewer or more fields than the record it is read into.
 */
#include <gtest/gtest.h>

#include "contracts/DocumentText.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include "contracts/ContractJson.h"
#include "contracts/api/ApiOperations.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::DTO;
using namespace VMR::DTO::TcgApi;
namespace Common = VMR::DTO::TcgCommon;

using DocumentText::NamesAfter;
using DocumentText::SpreadNames;
using DocumentText::Selection;
using DocumentText::WithoutWhitespace;

// Gives the text as a quoted and escaped JSON string, so a line break becomes a backslash and an
// n. The golden request needs this to embed a document of many lines in its expected body.
std::string JsonString(std::string_view text) { return boost::json::serialize(boost::json::string(text)); }

// Returned by value, because the parsed body is a temporary that ends with the statement. A
// request without variables makes at() throw, which fails the test.
boost::json::object VariablesOf(const std::string& body) {
    return boost::json::parse(body).as_object().at("variables").as_object();
}

// The wire names a record writes, in table order.
template <class R>
std::vector<std::string> Wires() {
    // Selection gives a document's field names in the same form, so the two lists can be compared
    // directly, order included.
    std::vector<std::string> wires;
    for (const auto& field : R::JsonTable().Fields()) wires.emplace_back(field.Wire);
    return wires;
}

TEST(ApiAccountContracts, OperationCountsPerAreaMatchTheTables) {
    // Operations, and how many of them a feature of the client sends, per area of the data file.
    const std::map<std::string, std::pair<int, int>> expected = {
        {"in-app mail, KPIs and leaderboards", {14, 11}},
        {"shop, payments, presale, redeem codes and reward lookup", {22, 13}},
        {"loot, mint passes, marketplace, missions and notifications", {20, 9}},
        {"user operations", {21, 13}},
        {"blockchain, bridge and souvenir cards", {19, 4}},
        {"system, statistics, support and website", {23, 3}},
    };
    // Counted from the schema source, while the totals further down come from the compiled tables.
    // The six areas listed add up to 119 operations, 53 of them sent; areas of the file outside
    // this list are not compared.
    std::map<std::string, std::pair<int, int>> counted = DocumentText::OperationsPerArea(::VMR::Tests::SourceDir() + "/src/contracts/api/api.schema");
    // Stops here when the file was not found, instead of reporting six wrong counts.
    ASSERT_FALSE(counted.empty()) << "api.schema not found";
    for (const auto& [name, count] : expected) {
        SCOPED_TRACE(name);
        // An area missing from the file is inserted by operator[] as a pair of zeros, so it fails
        // as a mismatch and the remaining areas are still checked.
        EXPECT_EQ(counted[name], count);
    }

    // The whole schema as compiled: the tables hold 218 operations (130 queries, 88 mutations).
    const auto& operations = Operations();
    // The three totals change with the schema and have to be updated together. The 130 queries
    // follow from 218 - 88, and 218 - 62 leaves 156 operations with variables.
    EXPECT_EQ(operations.size(), 218u);
    EXPECT_EQ(std::count_if(operations.begin(), operations.end(), [](const auto& op) { return op.Mutation; }), 88);
    EXPECT_EQ(std::count_if(operations.begin(), operations.end(), [](const auto& op) { return !op.HasVariables; }), 62);
}

TEST(ApiAccountContracts, EveryDocumentOfTheSchemaIsClosed) {
    std::set<std::string> classes;
    std::set<std::string> fragments;
    for (const auto& operation : Operations()) {
        SCOPED_TRACE(std::string(operation.Class));
        // The second member of the insert result is false when the name was already in the set,
        // which reveals two operations declared with one class name.
        EXPECT_TRUE(classes.insert(std::string(operation.Class)).second) << "declared twice";
        const auto document = operation.Document;
        const auto keyword = operation.Mutation ? "\nmutation " : "\nquery ";
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // starts-with test. The leading line break belongs to the document and is part of the text
        // sent.
        ASSERT_EQ(document.rfind(keyword, 0), 0u) << document;
        const auto name = NamesAfter(document, keyword);
        // Guards the front() below, which is undefined on an empty vector.
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name.front(), operation.OperationName);

        auto defined = NamesAfter(document, "\nfragment ");
        // Sorting puts equal names side by side, which is what adjacent_find needs to discover a
        // fragment defined twice.
        auto sorted = defined;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "defined twice:\n" << document;
        // The comparison works in both directions: a fragment that is spread but not defined
        // fails, and so does one that is defined but never spread. Spreads inside other fragments
        // count too, such as FGqlSa, which is reached through FGrantedRewardBlast.
        EXPECT_EQ(sorted, SpreadNames(document)) << document;
        fragments.insert(defined.begin(), defined.end());

        // Declaring the input and passing it on must agree with HasVariables: both present for an
        // operation with variables, both absent for one without.
        const auto declared = NamesAfter(document, "($input: ");
        EXPECT_EQ(declared.size(), operation.HasVariables ? 1u : 0u);
        EXPECT_EQ(document.find("(input: $input)") != std::string_view::npos, operation.HasVariables);
    }
    // Every one of the 223 fragment records is defined by some document.
    EXPECT_EQ(fragments.size(), 223u);
}

// Checks headers that could not be derived from the operation name by a simple rule, so that
// nobody regularises them. The cases cover a nullable input, inputs with unexpected type names, a
// doubled letter and a lower-case operation name.
TEST(ApiAccountContracts, VariableDeclarationsAsTheSchemaWritesThem) {
    struct Case {
        std::string_view Document;
        const char* Header;
    };
    // Each header is a fragment of the document, searched for anywhere in it. Where the spelling
    // of the root field matters as well, the header runs on into the next lines.
    const Case cases[] = {
        // The seven tiered statistics declare their input nullable.
        {TieredTypeOfWinGQL::TieredTypeOfWinDocument, "query TieredTypeOfWin($input: TieredStatsInput) {"},
        {TieredAverageAndMedianDuelCountGQL::TieredAverageAndMedianDuelCountDocument,
         "query TieredAverageAndMedianDuelCount($input: TieredStatsInput) {"},
        // Inputs named after their operation, or spelled otherwise than it.
        {MissionClaimRewardGQL::MissionClaimRewardDocument, "mutation MissionClaimReward($input: MissionClaimReward!) {"},
        {RedeemCodesGenerateCodesGQL::RedeemCodesGenerateCodesDocument,
         "mutation RedeemCodesGenerateCodes($input: RedeemCodesGenerateCodes!) {"},
        {PresaleBuyPackPreviewGQL::PresaleBuyPackPreviewDocument,
         "query PresaleBuyPackPreview($input: PresaleByPackPreviewInput!) {"},
        {MpChestFindManyGQL::MpChestFindManyDocument, "query MpChestFindMany($input: MpChestManyInput!) {"},
        {PaymentCreateMixPayOrderGQL::PaymentCreateMixPayOrderDocument,
         "mutation PaymentCreateMixPayOrder($input: PaymentCreateXsollaBuyOrderInput!) {"},
        // The doubled T travels as written, the record keeps its single one.
        {BlockchainPendingVmrTtokenTransferFindOneGQL::BlockchainPendingVmrTtokenTransferFindOneDocument,
         "query BlockchainPendingVmrTtokenTransferFindOne($input: BlockchainPendingVmrTtokenTransferFindOneInput!) {\n"
         "    blockchainPendingVmrTtokenTransferFindOne(input: $input) {\n        ...FImxPendingVmrTokenTransfer\n"},
        // A mutation that opens one mail, and an operation whose name starts lower case.
        {InAppMailFindOneGQL::InAppMailFindOneDocument, "mutation InAppMailFindOne($input: InAppMailFindOneInput!) {"},
        {UserExtraUpdateOneGQL::UserExtraUpdateOneDocument,
         "mutation userExtraUpdateOne($input: UserExtraUpdateOneInput!) {\n    userExtraUpdateOne(input: $input) {"},
    };
    for (const auto& test : cases) EXPECT_NE(test.Document.find(test.Header), std::string_view::npos) << test.Document;

    // The operation name follows the document and not the class, hence the small first letter here
    // while the class starts with a capital.
    EXPECT_EQ(UserExtraUpdateOneGQL::OperationName, "userExtraUpdateOne");
    EXPECT_EQ(BlockchainPendingVmrTtokenTransferSetDoneGQL::OperationName, "BlockchainPendingVmrTtokenTransferSetDone");
    // The operation has the doubled T, but the member inside its input does not, and both
    // spellings must survive in one request.
    BlockchainPendingVmrTtokenTransferFindOneGQL::Variables transfer;
    transfer.Input.PendingVmrTokenTransferUuid = "t-1";
    EXPECT_EQ(ContractJson::Write(transfer), R"({"input":{"pendingVmrTokenTransferUuid":"t-1"}})");
}

// The bodies come from operations whose Request takes no argument. The member has to be absent
// altogether, which is different from sending it as null.
TEST(ApiAccountContracts, OperationsWithoutVariablesSendNoVariablesMember) {
    const std::vector<std::string> bodies = {
        ContractJson::WriteRequest(ShopGetContentGQL::Request()),
        ContractJson::WriteRequest(ShopClaimDailyGoldRewardsGQL::Request()),
        ContractJson::WriteRequest(ShopClaimDailyCraftingStoneStaticRewardsGQL::Request()),
        ContractJson::WriteRequest(ShopConvertCraftingStonesPreviewGQL::Request()),
        ContractJson::WriteRequest(ShopConvertFreeGemsPreviewGQL::Request()),
        ContractJson::WriteRequest(PresaleGetMintPassGQL::Request()),
        ContractJson::WriteRequest(MintPassFindManyGQL::Request()),
        ContractJson::WriteRequest(MissionGeneralFilterCountGQL::Request()),
        ContractJson::WriteRequest(InAppMailClaimAllRewardsAvailableGQL::Request()),
        ContractJson::WriteRequest(UserFindCurrentGQL::Request()),
        ContractJson::WriteRequest(SystemIsInMaintenanceGQL::Request()),
    };
    for (const auto& body : bodies) {
        const auto json = boost::json::parse(body).as_object();
        // The two members are the query and the operation name, as in the golden request below.
        // Counting them also rules out an unexpected third one.
        EXPECT_EQ(json.size(), 2u) << body;
        EXPECT_FALSE(json.contains("variables")) << body;
    }
}

// The operation is named without the t of Convert, while its input type and root field have it.
// The test holds both spellings in place, in the request and in the answer.
TEST(ApiAccountContracts, ShopConverFreeGemsKeepsItsNameAndReadsTheConvertRoot) {
    ShopConverFreeGemsGQL::Variables variables;
    variables.Input.FreeGemsCount = 300;
    const auto body = ContractJson::WriteRequest(ShopConverFreeGemsGQL::Request(variables));
    const auto json = boost::json::parse(body).as_object();
    EXPECT_EQ(json.at("operationName").as_string(), "ShopConverFreeGems");
    EXPECT_EQ(boost::json::serialize(json.at("variables")), R"({"input":{"freeGemsCount":300}})");
    // The match begins at the mutation line and ends at the closing brace of the operation, so the
    // single spread is covered but not the fragments that follow.
    EXPECT_NE(std::string(ShopConverFreeGemsGQL::ShopConverFreeGemsDocument)
                  .find("\nmutation ShopConverFreeGems($input: ShopConvertFreeGemsInput!) {\n"
                        "    shopConvertFreeGems(input: $input) {\n        ...FGrantedReward\n    }\n}\n"),
              std::string::npos);

    // The answer carries both spellings on purpose, with one reward under the right root and two
    // under the other. A size of 1 proves which of them was read and that the unknown one was
    // skipped.
    ShopConverFreeGemsGQL::Response response;
    ContractJson::Read(R"({"shopConvertFreeGems":[{"type":"CURRENCIES","currencyPayload":{"type":"ARK","amount":30}}],)"
                       R"("shopConverFreeGems":[{"type":"CHESTS"},{"type":"CHESTS"}]})",
                       response);
    ASSERT_TRUE(response.ShopConvertFreeGems);
    ASSERT_EQ(response.ShopConvertFreeGems->size(), 1u);
    EXPECT_EQ(response.ShopConvertFreeGems->front().CurrencyPayload->Amount, 30);
    // An empty response shows the name used for writing as well, since an unset member is written
    // as null.
    EXPECT_EQ(ContractJson::Write(ShopConverFreeGemsGQL::Response{}), R"({"shopConvertFreeGems":null})");
}

// Compares one complete request character by character. Indentation, line breaks and the order of
// fragments count: the operation comes first, then the fragments in alphabetical order.
TEST(ApiAccountContracts, MissionClaimAllRewardsGoldenRequest) {
    const std::string document(MissionClaimAllRewardsGQL::MissionClaimAllRewardsDocument);
    EXPECT_EQ(document,
              "\nmutation MissionClaimAllRewards($input: MissionClaimAllRewardsInput!) {\n"
              "    missionClaimAllRewards(input: $input) {\n"
              "        ...FGrantedReward\n"
              "    }\n"
              "}\n"
              "fragment FGqlSa on GqlSa {\n    name\n    level\n}\n"
              "fragment FGrantedReward on GrantedReward {\n"
              "    type\n"
              "    atomicPayload {\n        ...FGrantedRewardAtomic\n    }\n"
              "    blastPayload {\n        ...FGrantedRewardBlast\n    }\n"
              "    cardPayload {\n        ...FGrantedRewardCard\n    }\n"
              "    chestPayload {\n        ...FGrantedRewardChest\n    }\n"
              "    cosmeticPayload {\n        ...FGrantedRewardCosmetic\n    }\n"
              "    currencyPayload {\n        ...FGrantedRewardCurrency\n    }\n"
              "    mintPassPayload {\n        ...FGrantedRewardMintPass\n    }\n"
              "}\n"
              "fragment FGrantedRewardAtomic on GrantedRewardAtomic {\n    type\n    count\n    forcedThumbnail\n}\n"
              "fragment FGrantedRewardBlast on GrantedRewardBlast {\n    blast {\n        ...FGqlSa\n    }\n"
              "    forcedThumbnail\n}\n"
              "fragment FGrantedRewardCard on GrantedRewardCard {\n    catalogId\n    uuids\n    count\n"
              "    forcedThumbnail\n}\n"
              "fragment FGrantedRewardChest on GrantedRewardChest {\n    name\n    uuids\n    count\n    forcedThumbnail\n}\n"
              "fragment FGrantedRewardCosmetic on GrantedRewardCosmetic {\n    type\n    id\n    forcedThumbnail\n}\n"
              "fragment FGrantedRewardCurrency on GrantedRewardCurrency {\n    type\n    amount\n    forcedThumbnail\n}\n"
              "fragment FGrantedRewardMintPass on GrantedRewardMintPass {\n    type\n    uuids\n    count\n"
              "    forcedThumbnail\n}\n");
    // The expected body is built from the document checked above, so a failure here concerns the
    // envelope: its member names, their order, the escaping or the variables.
    MissionClaimAllRewardsGQL::Variables variables;
    variables.Input.Type = "DAILY";
    EXPECT_EQ(ContractJson::WriteRequest(MissionClaimAllRewardsGQL::Request(variables)),
              R"({"query":)" + JsonString(document) +
                  R"(,"operationName":"MissionClaimAllRewards","variables":{"input":{"type":"DAILY"}}})");

    // The group status takes the same member name as an enumeration: both travel as one string.
    MissionGroupGetStatusGQL::Variables group;
    group.Input.Type = Common::MissionType::DAILY;
    // Members that were not set are written as null and not left out, so the input object keeps
    // the same members whatever is filled in.
    EXPECT_EQ(ContractJson::Write(group.Input), R"({"category":null,"claimable":null,"completed":null,"type":"DAILY"})");
}

// Follows one mail from nested optional records to the JSON sent. The language keys are the point
// of it: they are upper case, unlike the other member names seen here.
TEST(ApiAccountContracts, MailTitleAndContentSendTheirLanguagesInCapitals) {
    InAppMailCreateOneGQL::Variables variables;
    auto& mail = variables.Input;
    mail.From = "team";
    mail.UserUuids = std::vector<std::string>{"u-1"};
    // Title, Content, Rewards and the payload are optional, so each is emplaced before its members
    // are reached.
    mail.Title.emplace();
    mail.Title->EN = "Hello";
    mail.Title->FR = "Bonjour";
    mail.Content.emplace();
    mail.Content->JP = "こんにちは";
    mail.Rewards.emplace();
    auto& reward = mail.Rewards->emplace_back();
    reward.Count = 1;
    reward.Type = Common::RewardType::CURRENCIES;
    reward.Payload.emplace();
    reward.Payload->PotentialCurrencies.emplace();
    // Initialised by position as amount, forced thumbnail and type, so reordering the members of
    // this record would change or break the line.
    reward.Payload->PotentialCurrencies->push_back({50, std::nullopt, Common::CurrencyType::ARK});

    // Copied out of the temporary object that VariablesOf returns. The references taken below
    // point into this copy, so it must outlive them.
    const auto input = VariablesOf(ContractJson::WriteRequest(InAppMailCreateOneGQL::Request(variables))).at("input");
    // Nine languages are written although two are set; the other seven travel as null.
    EXPECT_EQ(boost::json::serialize(input.at("title")),
              R"({"CN":null,"DE":null,"EN":"Hello","ES":null,"FR":"Bonjour","IT":null,"JP":null,"KR":null,"PT":null})");
    const auto& content = input.at("content").as_object();
    // The name is upper case and the Japanese text comes through the writing and parsing
    // unchanged.
    EXPECT_EQ(content.at("JP").as_string(), "こんにちは");
    EXPECT_FALSE(content.contains("jp"));
    EXPECT_EQ(content.size(), 9u);
    const auto& payload = input.at("rewards").as_array().at(0).at("payload").as_object();
    // One of the eight payload members is set. The others must still be present as null, which the
    // following two checks confirm by one example and by the count.
    EXPECT_EQ(boost::json::serialize(payload.at("potentialCurrencies")),
              R"([{"amount":50,"forcedThumbnail":null,"type":"ARK"}])");
    EXPECT_TRUE(payload.at("potentialRandomCardOdds").is_null());
    EXPECT_EQ(payload.size(), 8u);
}

// Reads three mail answers whose records spell similar members differently. The inputs mix null,
// absent and empty values, because the screens tell those apart through the optionals.
TEST(ApiAccountContracts, MailAnswersKeepTheSchemaSpellings) {
    InAppMailFindManyGQL::Response list;
    ContractJson::Read(R"({"inAppMailFindMany":{"inAppMails":[{"uuid":"m-1","createdAt":"2024-03-01T08:00:00Z",)"
                       R"("expireAt":null,"read":false,"hasacknowledgements":true,"hasRewardsToClaim":true},)"
                       R"({"uuid":"m-2","read":true,"expireAt":"2024-04-01T00:00:00Z"}],"canDeleteReads":true}})",
                       list);
    // Both levels are tested before the dereference, the root first, as && stops at the first
    // unset one.
    ASSERT_TRUE(list.InAppMailFindMany && list.InAppMailFindMany->InAppMails);
    const auto& mails = *list.InAppMailFindMany->InAppMails;
    ASSERT_EQ(mails.size(), 2u);
    // The second half of the name is in lower case on the wire, and the member keeps that form.
    EXPECT_TRUE(mails[0].Hasacknowledgements);
    // The first mail sends null and the second a time, so both outcomes of the optional are seen.
    EXPECT_FALSE(mails[0].ExpireAt) << "no expiry shown";
    EXPECT_TRUE(mails[1].ExpireAt);
    EXPECT_TRUE(list.InAppMailFindMany->CanDeleteReads);
    // This member is absent from the answer and must not be mistaken for a set one.
    EXPECT_FALSE(list.InAppMailFindMany->CanClaimAllAvailableRewards);

    // The answer has the member in both spellings: null for the one the record knows, a filled
    // list for the other. If the reader accepted the longer spelling, the acknowledgments would be
    // set and the check would fail.
    InAppMailClaimAllRewardsAvailableGQL::Response claim;
    ContractJson::Read(R"({"inAppMailClaimAllRewardsAvailable":{"acknowledgments":null,)"
                       R"("acknowledgements":[{"type":"CHESTS"}],"rewards":[{"type":"CHESTS"},{"type":"COSMETICS"}]}})",
                       claim);
    ASSERT_TRUE(claim.InAppMailClaimAllRewardsAvailable);
    EXPECT_FALSE(claim.InAppMailClaimAllRewardsAvailable->Acknowledgments) << "the e-less spelling is the member";
    EXPECT_EQ(claim.InAppMailClaimAllRewardsAvailable->Rewards->size(), 2u);

    // This record uses the spelling with the extra e, the one that the record above ignores.
    InAppMailFindOneGQL::Response one;
    ContractJson::Read(R"({"inAppMailFindOne":{"uuid":"m-1","content":"Hi<signature>Team</signature>","tokenId":[4,9],)"
                       R"("acknowledgements":[],"acknowledged":false}})",
                       one);
    ASSERT_TRUE(one.InAppMailFindOne);
    EXPECT_EQ(one.InAppMailFindOne->TokenId, (std::vector<int32_t>{4, 9}));
    // An empty list is not the same as no list: the acknowledgements are present and empty, while
    // the rewards, absent from the answer, stay unset.
    EXPECT_TRUE(one.InAppMailFindOne->Acknowledgements->empty());
    EXPECT_FALSE(one.InAppMailFindOne->Rewards);
}

// Covers the rewards by rank, a page request, the users on a page and the global data. Several
// members mean something by being absent, so the checks look at unset optionals as well as at
// values.
TEST(ApiAccountContracts, LeaderboardRecordsRead) {
    LeaderboardRewardsGQL::Response rewards;
    ContractJson::Read(R"({"leaderboardRewards":{"rewardsByRank":[{"rank":"GOLD","rewards":[)"
                       R"({"reward":{"type":"CHESTS","count":1},"odd":12.5},{"reward":{"type":"CURRENCIES"},"additional":15}]}]}})",
                       rewards);
    ASSERT_TRUE(rewards.LeaderboardRewards);
    const auto& tier = rewards.LeaderboardRewards->RewardsByRank->front();
    EXPECT_EQ(tier.Rank, Common::ERating::GOLD);
    ASSERT_EQ(tier.Rewards->size(), 2u);
    // The fallback of 0 keeps a missing value from being dereferenced and still makes the
    // comparison fail.
    EXPECT_FLOAT_EQ(tier.Rewards->at(0).Odd.value_or(0), 12.5f);
    // The second reward has no odd at all, and this must stay distinct from an odd of 0.
    EXPECT_FALSE(tier.Rewards->at(1).Odd) << "certain";
    EXPECT_EQ(tier.Rewards->at(1).Additional, 15);

    LeaderboardUserFindManyGQL::Variables page;
    // Filled by position in the order limit, position, rank, type and week number, the same order
    // as in the JSON below. The zero week is written as a number and not dropped.
    page.Input = {100, LeaderboardPosition::TOP, Common::ERating::CHAMPION, LeaderboardType::WEEK_CURRENT, 0};
    EXPECT_EQ(ContractJson::Write(page.Input),
              R"({"limit":100,"position":"TOP","rank":"CHAMPION","type":"WEEK_CURRENT","weekNumber":0})");

    LeaderboardUserFindManyGQL::Response users;
    ContractJson::Read(R"({"leaderboardUserFindMany":{"users":[{"rankNumber":null,"rank":{"rank":"CHAMPION","points":1200},)"
                       R"("userUuid":"me","rankedMostPlayedSas":[{"name":"SA_HACK","level":1},{"name":"SA_GRAVITATIONAL_WAVE","level":2}]}],)"
                       R"("nextSnapshotAt":"2024-05-06T00:00:00Z"}})",
                       users);
    ASSERT_TRUE(users.LeaderboardUserFindMany);
    const auto& me = users.LeaderboardUserFindMany->Users->front();
    // The rank number is the place in the list and the rank is the tier with its points, so a user
    // can have a tier while having no place.
    EXPECT_FALSE(me.RankNumber) << "no place";
    EXPECT_EQ(me.Rank->Points, 1200);
    // Takes the last of the two entries, so the list must have been read to its end and in order.
    EXPECT_EQ(me.RankedMostPlayedSas->back().Name, Common::SpecialAttack::SA_GRAVITATIONAL_WAVE);

    LeaderboardGetGlobalDataGQL::Response global;
    ContractJson::Read(R"({"leaderboardGetGlobalData":{"championCount":50,"rankThresholds":[{"rank":"BRONZE","minPoints":0},)"
                       R"({"rank":"SILVER","minPoints":100}]}})",
                       global);
    ASSERT_TRUE(global.LeaderboardGetGlobalData);
    EXPECT_EQ(global.LeaderboardGetGlobalData->ChampionCount, 50);
    EXPECT_EQ(global.LeaderboardGetGlobalData->RankThresholds->at(1).MinPoints, 100);
}

// Reads shop content and the answers around a purchase. Items are nested twice, a list of rows
// that each hold a list of items, and prices are optional because an item carries just the kind it
// is sold for.
TEST(ApiAccountContracts, ShopContentAndPurchasesRead) {
    ShopGetContentGQL::Response content;
    ContractJson::Read(R"({"shopGetContent":{"sections":[{"section":"PERMA_ARK","serie":null,"items":[)"
                       R"([{"sku":"ark-1","section":"PERMA_ARK","absoluteLimit":{"current":0,"maximum":3},)"
                       R"("dailyLimit":{"current":1,"maximum":1},"reduction":-5,"arkPrice":200,"buyableEndAt":null}],)"
                       R"([{"sku":"ark-2","usdPrice":4.99,"baseUsdPrice":9.99,"reduction":50}]]}],)"
                       R"("dailyGoldClaim":{"canClaim":true,"rewards":[]},"vipLevel":2}})",
                       content);
    ASSERT_TRUE(content.ShopGetContent);
    const auto& shop = *content.ShopGetContent;
    EXPECT_EQ(shop.VipLevel, 2);
    EXPECT_TRUE(shop.DailyGoldClaim->CanClaim);
    // Absent here, while the gold claim beside it is present, so the two claims are read
    // independently.
    EXPECT_FALSE(shop.DailyCraftingStoneStaticClaim);
    const auto& section = shop.Sections->front();
    EXPECT_EQ(section.Section, EShopSection::PERMA_ARK);
    EXPECT_FALSE(section.Serie);
    ASSERT_EQ(section.Items->size(), 2u) << "two rows";
    // The first index picks the row and the second the item within it; both rows in this answer
    // hold a single item.
    const auto& first = section.Items->at(0).at(0);
    // A current count of 0 is a real value within a limit that is present, whereas the monthly
    // limit below is missing as a whole.
    EXPECT_EQ(first.AbsoluteLimit->Current, 0);
    EXPECT_EQ(first.DailyLimit->Maximum, 1);
    EXPECT_FALSE(first.MonthlyLimit);
    EXPECT_EQ(first.ArkPrice, 200);
    // The sign must survive: this item has a negative reduction and the other one a positive value
    // of 50.
    EXPECT_FLOAT_EQ(first.Reduction.value_or(0), -5.f);
    // This date is compared with a default-made value of its own type instead of being tested as
    // an optional.
    EXPECT_EQ(first.BuyableEndAt, decltype(first.BuyableEndAt){}) << "null leaves the zero date-time";
    const auto& second = section.Items->at(1).at(0);
    EXPECT_FALSE(second.ArkPrice) << "paid in money";
    // The float comparison allows a tiny difference, which matters because 4.99 has no exact
    // binary form.
    EXPECT_FLOAT_EQ(second.UsdPrice.value_or(0), 4.99f);

    // A null root leaves the response member unset, and reading it is not an error.
    ShopCanBuyGQL::Response canBuy;
    ContractJson::Read(R"({"shopCanBuy":null})", canBuy);
    EXPECT_FALSE(canBuy.ShopCanBuy);

    PaymentCreateXsollaOrderGQL::Response xsolla;
    // The two payment answers identify an order differently: this one by a number, the next one by
    // a text.
    ContractJson::Read(R"({"paymentCreateXsollaOrder":{"orderId":81234,"buyUrl":"https://pay.example/x"}})", xsolla);
    EXPECT_EQ(xsolla.PaymentCreateXsollaOrder->OrderId, 81234);
    PaymentCreateStripeOrderGQL::Response stripe;
    ContractJson::Read(R"({"paymentCreateStripeOrder":{"orderUuid":"o-1","buyUrl":"https://pay.example/s"}})", stripe);
    EXPECT_EQ(stripe.PaymentCreateStripeOrder->OrderUuid, "o-1");

    PaymentCreateStripeOrderGQL::Variables order;
    order.Input.ItemSku = "ark-2";
    order.Input.Quantity = 1;
    // The unset timestamp is written first and as null. The text comparison fixes this order,
    // which is not alphabetical.
    EXPECT_EQ(ContractJson::Write(order.Input), R"({"vmrTokenUsdValueTimestamp":null,"itemSku":"ark-2","quantity":1})");

    ShopBuyGQL::Response buy;
    ContractJson::Read(R"({"shopBuy":{"rewardUuid":"r-1","pendingVmrTokenTransfer":{"uuid":"t","status":"PENDING",)"
                       R"("vmrTokenCountToTransferDeci18":"1000000000000000000","isExternalDone":false}}})",
                       buy);
    ASSERT_TRUE(buy.ShopBuy && buy.ShopBuy->PendingVmrTokenTransfer);
    EXPECT_EQ(buy.ShopBuy->PendingVmrTokenTransfer->Status, Common::BcBurnRequestStatus::PENDING);
    // The amount stays a string with all its digits. As a floating-point number a value of this
    // length could be rounded.
    EXPECT_EQ(buy.ShopBuy->PendingVmrTokenTransfer->VmrTokenCountToTransferDeci18, "1000000000000000000");
}

// Two documents define a fragment of the same name with different contents. The test derives the
// shorter list from the record by removing exactly the known gap, so another difference in names
// or order fails.
TEST(ApiAccountContracts, LootInventoryCarriesTheOlderChestCopy) {
    const auto header = "fragment FGqlCardChest on GqlCardChest {\n";
    // The header is the opening line of the fragment, and Selection returns the field names listed
    // beneath it.
    const auto older = Selection(LootFindManyInventoryGQL::LootFindManyInventoryDocument, header);
    auto record = Wires<FGqlCardChest>();
    // First shows that a current document matches the record in full; without this the difference
    // found below could as well lie in the record.
    EXPECT_EQ(Selection(CardChestFindOneGQL::CardChestFindOneDocument, header), record);
    // Between mintable and bonusReward, the three mint costs are not selected.
    const auto mintable = std::find(record.begin(), record.end(), "mintable");
    // Required before the iterator arithmetic, which would run past the end if the field were not
    // found.
    ASSERT_NE(mintable, record.end());
    EXPECT_EQ(std::vector<std::string>(mintable + 1, mintable + 4),
              (std::vector<std::string>{"mintVmrTokenCost", "mintPriceInVmrTokenDeci10", "mintFreeMintCost"}));
    // The range is half open: it starts right after mintable and removes three names. Iterators
    // behind the erased point are invalid afterwards, so the comparison above has to come first.
    record.erase(mintable + 1, mintable + 4);
    EXPECT_EQ(older, record);
    // The shard query selects the same loot item with every chest field.
    EXPECT_EQ(Selection(LootFindManyShardsGQL::LootFindManyShardsDocument, header), Wires<FGqlCardChest>());

    // Shows what the gap means for a reader: the costs are missing from the answer although the
    // item is mintable.
    LootFindManyInventoryGQL::Response inventory;
    ContractJson::Read(R"({"lootFindManyInventory":{"items":[{"type":"CARD_CHEST","count":2,"blockchainSate":"MINTED",)"
                       R"("isMinted":true,"cardChest":{"uuid":"c","ian":"chest-a","mintable":true}},)"
                       R"({"type":"FREE_MINT","count":3}]}})",
                       inventory);
    ASSERT_TRUE(inventory.LootFindManyInventory);
    const auto& items = *inventory.LootFindManyInventory->Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].BlockchainSate, Common::BlockchainState::MINTED);
    ASSERT_TRUE(items[0].CardChest);
    // Two of the unselected costs read as 0 and the third as unset. A 0 in this inventory
    // therefore does not prove that minting costs nothing.
    EXPECT_EQ(items[0].CardChest->MintVmrTokenCost, 0);
    EXPECT_FALSE(items[0].CardChest->MintPriceInVmrTokenDeci10);
    EXPECT_EQ(items[0].CardChest->MintFreeMintCost, 0);
    EXPECT_EQ(items[1].Type, Common::LootType::FREE_MINT);
    // A free mint has no card, shard or pass attached, so the type has to be looked at before one
    // of these is dereferenced.
    EXPECT_FALSE(items[1].CardChest || items[1].CardShard || items[1].MintPass);

    LootFindManyInventoryGQL::Variables filters;
    // The filter record is optional within the input and has to exist before its type list can be
    // set.
    filters.Input.Filters.emplace();
    filters.Input.Filters->Type = std::vector<Common::LootType>{Common::LootType::CARD_CHEST};
    // The list is written as an array of enumeration names, and the two filters left alone become
    // null.
    EXPECT_EQ(ContractJson::Write(filters.Input),
              R"({"filters":{"blockchainSate":null,"isPranaBundle":null,"type":["CARD_CHEST"]}})");
}

// Reads a group with two missions, one carrying a count and the other a rank as its goal. Between
// them they show null, absent and filled members of the same record.
TEST(ApiAccountContracts, MissionGroupsRead) {
    MissionGroupGetStatusGQL::Response status;
    ContractJson::Read(R"({"missionGroupGetStatus":{"groupUuid":"g","expGoal":100,"expGain":40,"complete":false,)"
                       R"("rewardClaimed":0,"rewardsThresholds":[50,100],"rewardsChests":[[{"ian":"chest-a"}],[]],)"
                       R"("type":"DAILY","missionsStatus":[{"missionUuid":"m","missionId":"WIN_DUELS","goal":{"count":3},)"
                       R"("advancement":2,"completed":false,"type":"DAILY","category":null,"percentCompletion":66.6},)"
                       R"({"missionUuid":"n","goal":{"count":null,"rank":"GOLD"},"type":"GENERAL","category":"DUEL"}]}})",
                       status);
    ASSERT_TRUE(status.MissionGroupGetStatus);
    const auto& group = *status.MissionGroupGetStatus;
    EXPECT_EQ(group.RewardsThresholds, (std::vector<int32_t>{50, 100}));
    // The second chest list is empty and must still be counted; dropping it would shift the lists
    // that follow.
    ASSERT_EQ(group.RewardsChests->size(), 2u);
    EXPECT_EQ(group.RewardsChests->at(0).at(0).Ian, "chest-a");
    const auto& missions = *group.MissionsStatus;
    // This goal has a count of 3 and an advancement of 2, so the mission is open, as its completed
    // flag says too.
    EXPECT_EQ(missions[0].Goal->Count, 3);
    EXPECT_EQ(missions[0].Advancement, 2);
    EXPECT_FALSE(missions[0].Category);
    // The count is sent as null because this goal is stated by rank.
    EXPECT_FALSE(missions[1].Goal->Count);
    EXPECT_EQ(missions[1].Goal->Rank, Common::ERating::GOLD);
    EXPECT_EQ(missions[1].Category, Common::MissionGeneralCategory::DUEL);
    // Absent for the second mission, which is different from an advancement of 0.
    EXPECT_FALSE(missions[1].Advancement);
}

// Every member of a user record, none of them null.
constexpr const char* FullUser = R"({
  "uuid": "u-1", "profileId": "p-1", "email": "a@example.org", "username": "ann",
  "usernameUpdatedAt": "2024-01-02T03:04:05Z", "accountType": "STANDARD", "solanaAccountId": "sol",
  "polygonWalletId": "poly", "polygonWalletConfirmed": true, "level": 12, "nextLevelExpThreshold": 1300,
  "nextLevelExpRequired": 45, "currentLevelPercent": 70, "levelExpTotal": 1255, "paidGemsCount": 9,
  "paidGemsPassSku": "pass", "freeGemsCount": 400, "freeMintCount": 2, "legacyPackTier": 1,
  "vmrTokenCountFormated": "1.5", "vmrTokenCountDeci18": "1500000000000000000", "vmrTokenCountMpc": "3",
  "vmrTokenCountMpcLocked": "4", "avatarId": "av", "avatarFrameId": "fr", "profileBannerId": "ba",
  "languageCode": "FR_FR", "phoneNumber": "+33", "cardPackBuyCheckpointDate": "2024-01-03T00:00:00Z",
  "cardPackBuyResetInMn": 90, "cardPackBuyCountSinceCheckpoint": 3, "cardPackBuyLimit": 10,
  "redeemCodeFailedAttemptCount": 1, "redeemCodeBannedUnlockAt": "2024-01-04T00:00:00.5Z",
  "banUntilDate": "2024-01-05T00:00:00Z", "dailyClaimGoldAvailable": true,
  "dailyClaimCraftingStoneStaticAvailable": false, "dailyEternalCraftRefundAvailableAt": "2024-01-06T12:00:00Z",
  "dailyEternalCraftRefundAvailable": true,
  "extra": {
    "cardFilterPresets": [{
      "name": "fire", "toggleList": true, "type": "BATTLE", "foil": false, "isUserLocked": true,
      "blockchainStates": ["MINTED"], "isLocked": false, "advancement": ["COMBO"],
      "battlePowerRange": [{"minPower": 1, "maxPower": 9}], "fieldPowerRange": [],
      "grade": ["S", "A"], "seasonAndSets": [{"season": 1, "set": 2}], "physicalSets": [3],
      "elements": ["FIRE"], "rarities": ["MYTHIC"], "usedInAltCombo": false, "canAltComboWith": 4, "owned": true,
      "cardName": "drake", "rank": 3, "runes": ["MAGE"], "emphasizedFilter": 2,
      "sortOptions": [{"name": "POWER", "direction": "DESC"}]
    }],
    "selectedCardFilterPreset": 2, "limitedPurchasableChestsCounts": {"s103ClassicOmega": 1}, "termsRevision": 3,
    "deckCountLimit": 20, "craftingEnabled": true, "rankedEnabled": true, "dailyMissionEnabled": true,
    "weeklyMissionEnabled": false, "displayCaptureIndicator": true, "exclusiveCardPercentFromLoyalty": 12.5,
    "pveAnimationSpeedUp": true, "pveAutomaticPlay": false, "weeklyGamePoints": 33, "isProfilePublic": true,
    "gold": 1000, "craftingStonesStatic": 5, "craftingStonesEternal": 6
  },
  "acceptTermsRequired": false, "matchmakingBanUnlockAt": "2024-01-07T00:00:00Z", "hasActivePveSession": true,
  "permissions": ["STAT_READ_ONLY", "SUPPORT_READ_ONLY"], "accountTransferStatus": "COMPLETED",
  "vmrTokenClaimable": {"amountFormated": "2", "claimed": false, "amountFromPaidGemsFormated": "1",
                        "claimedFromPaidGems": true, "pendingVmrTokenTransferUuid": "t-1"},
  "billingAddressLine1": "1 rue", "billingAddressLine2": "bis", "billingAddressCity": "Paris",
  "billingAddressCountry": "FR", "billingAddressState": "IDF", "billingAddressPostalCode": "75001",
  "loyaltyLevel": 4, "isVerified": true
})";

// Reads the full fixture, writes it and compares with the original. As each fixture value is
// non-null, a field forgotten in a table would go missing from the output or come back changed,
// and the comparison would fail.
TEST(ApiAccountContracts, FullUserRoundTripsEveryField) {
    const auto fixture = boost::json::parse(FullUser);
    // The fixture names every field of the record: more than a reflection macro could describe.
    EXPECT_EQ(fixture.as_object().size(), FUser::JsonTable().Fields().size());
    // The fixed number makes a change to the record visible even when the fixture is changed along
    // with it.
    EXPECT_EQ(FUser::JsonTable().Fields().size(), 54u);
    // The nested records are counted separately, since the size of the outer object says nothing
    // about their members.
    EXPECT_EQ(fixture.at("extra").as_object().size(), FUserExtra::JsonTable().Fields().size());
    EXPECT_EQ(fixture.at("extra").at("cardFilterPresets").at(0).as_object().size(),
              FUserExtraCardFilterPreset::JsonTable().Fields().size());

    FUser user;
    ContractJson::Read(FullUser, user);
    EXPECT_EQ(user.LanguageCode, Common::LanguageCode::FR_FR);
    EXPECT_EQ(user.Permissions->size(), 2u);
    EXPECT_EQ(user.Extra->CardFilterPresets->front().SortOptions->front().Direction, Common::SortOrderDirection::DESC);
    EXPECT_EQ(user.Extra->LimitedPurchasableChestsCounts->S103ClassicOmega, 1);
    EXPECT_EQ(user.VmrTokenClaimable->PendingVmrTokenTransferUuid, "t-1");
    // Parsed values are compared, not texts, so spacing and member order do not matter while names
    // and values do. The date with half a second has to keep its fraction, and the others must not
    // gain one.
    EXPECT_EQ(boost::json::parse(ContractJson::Write(user)), fixture);

    FUser copy;
    ContractJson::Read(ContractJson::Write(user), copy);
    // A second reading compares the records themselves, which would reveal a member that is
    // written in a form the reader does not take back.
    EXPECT_EQ(copy, user);
}

// The dashboard document has its own copies of two fragments, one field shorter and one field
// longer than the records. The expected lists start from the record tables and are edited by just
// these differences.
TEST(ApiAccountContracts, DashboardCarriesTheOlderUserAndProfileCopies) {
    const std::string dashboard(UserGetDashboardInformationGQL::UserGetDashboardInformationDocument);
    const auto userHeader = "fragment FUser on User {\n";
    const auto statsHeader = "fragment FUserProfileStatsV2 on UserProfileStatsV2 {\n";

    // Elsewhere both fragments follow their records.
    auto user = Wires<FUser>();
    // Establishes that the usual document agrees with the record before the copy in the dashboard
    // is compared.
    EXPECT_EQ(Selection(UserFindCurrentGQL::UserFindCurrentDocument, userHeader), user);
    auto stats = Wires<FUserProfileStatsV2>();
    EXPECT_EQ(Selection(UserGetProfileStatsV2GQL::UserGetProfileStatsV2Document, statsHeader), stats);

    // The user copy lacks vmrTokenClaimable, which sits between accountTransferStatus and billingAddressLine1.
    const auto claimable = std::find(user.begin(), user.end(), "vmrTokenClaimable");
    ASSERT_NE(claimable, user.end());
    // The neighbours fix the position of the field, so the check still says where the copies part
    // once the name is erased.
    EXPECT_EQ(*(claimable - 1), "accountTransferStatus");
    EXPECT_EQ(*(claimable + 1), "billingAddressLine1");
    user.erase(claimable);
    EXPECT_EQ(Selection(dashboard, userHeader), user);

    // The statistics copy selects one member more, after currentEraRank.
    const auto rank = std::find(stats.begin(), stats.end(), "currentEraRank");
    ASSERT_NE(rank, stats.end());
    // Inserted directly after the rank, as the order of the selection is compared too. The record
    // has no such field, so its value in the answer below must be passed over when reading.
    stats.insert(rank + 1, "currentEraChampionAtNextSnapshot");
    EXPECT_EQ(Selection(dashboard, statsHeader), stats);

    // The claimable record is reached only through the dropped field: the document does not define it.
    const auto defined = NamesAfter(dashboard, "\nfragment ");
    // Zero alone might also mean that the search finds nothing, so a fragment that is defined is
    // counted beside it, and the same name is then found once in the other document.
    EXPECT_EQ(std::count(defined.begin(), defined.end(), "FVmrTokenClaimable"), 0);
    EXPECT_EQ(std::count(defined.begin(), defined.end(), "FUserRank"), 1);
    const auto current = NamesAfter(UserFindCurrentGQL::UserFindCurrentDocument, "\nfragment ");
    EXPECT_EQ(std::count(current.begin(), current.end(), "FVmrTokenClaimable"), 1);

    UserGetDashboardInformationGQL::Response response;
    // The answer bundles several records in one object, and each is read by its own table. It
    // includes the additional statistics member and leaves out the claimable record, as the
    // document would.
    ContractJson::Read(R"({"userGetDashboardInformation":{"availableMatchmakingQueues":["RANKED","PVE"],"systemMessage":"",)"
                       R"("userGetProfileStatsV2":{"username":"ann","currentEraRank":{"rank":"GOLD","points":3},)"
                       R"("currentEraChampionAtNextSnapshot":true,"collectionScore":77},)"
                       R"("userFindCurrent":{"uuid":"u-1","accountTransferStatus":null,"billingAddressLine1":"x"},)"
                       R"("inAppMailFindMany":{"inAppMails":[{"read":true},{"read":false}]},)"
                       R"("dailyGoldClaim":{"canClaim":true},"eraEndDate":null,"championNotification":true}})",
                       response);
    ASSERT_TRUE(response.UserGetDashboardInformation);
    const auto& bundle = *response.UserGetDashboardInformation;
    EXPECT_EQ(bundle.AvailableMatchmakingQueues,
              (std::vector<Common::DuelType>{Common::DuelType::RANKED, Common::DuelType::PVE}));
    // An empty message is kept as an empty text and not turned into an unset one.
    EXPECT_EQ(bundle.SystemMessage, "");
    EXPECT_EQ(bundle.UserGetProfileStatsV2->CollectionScore, 77);
    EXPECT_EQ(bundle.UserGetProfileStatsV2->CurrentEraRank->Rank, Common::ERating::GOLD);
    EXPECT_FALSE(bundle.UserFindCurrent->VmrTokenClaimable) << "not selected by this document";
    EXPECT_EQ(bundle.UserFindCurrent->BillingAddressLine1, "x");
    // The second mail is the unread one, so the flags must have stayed with their own entries.
    EXPECT_FALSE(bundle.InAppMailFindMany->InAppMails->at(1).Read);
    EXPECT_TRUE(bundle.DailyGoldClaim->CanClaim);
    EXPECT_FALSE(bundle.EraEndDate);
    EXPECT_TRUE(bundle.ChampionNotification);

    UserGetDashboardInformationGQL::Variables variables;
    // The input object is sent even with nothing set in it, its one member being null.
    EXPECT_EQ(ContractJson::Write(variables), R"({"input":{"deckUuid":null}})");
}

// Shows the form of partial updates: members left alone are written as null, not omitted. The last
// part writes a filter preset, whose input form differs from the form that is read.
TEST(ApiAccountContracts, UserUpdatesSendOnlyWhatIsSetAndNullsTheRest) {
    UserExtraUpdateOneGQL::Variables restrict;
    restrict.Input.RestrictProfile = true;
    EXPECT_EQ(boost::json::serialize(VariablesOf(ContractJson::WriteRequest(UserExtraUpdateOneGQL::Request(restrict)))),
              R"({"input":{"cardFilterPresets":null,"displayCaptureIndicator":null,"restrictProfile":true,)"
              R"("selectedCardFilterPreset":null}})");

    UserUpdateOneGQL::Variables language;
    language.Input.LanguageCode = Common::LanguageCode::DE_DE;
    const auto input = VariablesOf(ContractJson::WriteRequest(UserUpdateOneGQL::Request(language))).at("input").as_object();
    EXPECT_EQ(input.at("languageCode").as_string(), "DE_DE");
    // One member is set and the loop below confirms that the ten others are null. The count
    // catches a member added to the input, which the loop alone would accept as long as it is
    // null.
    EXPECT_EQ(input.size(), 11u);
    for (const auto& member : input)
        if (member.key() != "languageCode") {
            EXPECT_TRUE(member.value().is_null()) << member.key();
        }

    // A preset as sent: no physical sets, a minted flag, the input forms of ranges, seasons and sort orders.
    UserExtraCardFilterPresetInput preset;
    preset.Name = "p";
    // Positional again, with the maximum first: 9 is the upper and 1 the lower bound, as the JSON
    // below confirms. Swapping them would compile and reverse the range without a warning.
    preset.BattlePowerRange = std::vector<CardPowerRange>{{9, 1}};
    // The direction comes before the name here, while the fixture of the read form lists the name
    // first.
    preset.SortOptions = std::vector<CardBattleSortOrder>{{Common::SortOrderDirection::ASC, Common::CardBattleSortName::NAME}};
    const auto written = boost::json::parse(ContractJson::Write(preset)).as_object();
    // The read form in the user fixture has 23 members as well, but not the same ones: it has
    // physicalSets, which is missing here, and lacks isMinted, which is written here. Equal counts
    // do not make the two forms interchangeable.
    EXPECT_EQ(written.size(), 23u);
    EXPECT_FALSE(written.contains("physicalSets"));
    EXPECT_TRUE(written.at("isMinted").is_null());
    EXPECT_EQ(boost::json::serialize(written.at("battlePowerRange")), R"([{"maxPower":9,"minPower":1}])");
    EXPECT_EQ(boost::json::serialize(written.at("sortOptions")), R"([{"direction":"ASC","name":"NAME"}])");
}

// Reads one small answer for each of several unrelated areas and closes with the burn and mint
// requests. The cases concentrate on misspelled names and on members that are missing or null.
TEST(ApiAccountContracts, ProfileLoyaltyAndSystemRecordsRead) {
    UserGetPublicProfileStatsV2GQL::Response profile;
    ContractJson::Read(R"({"userGetPublicProfileStatsV2":{"isRestricted":true,"eventInsigniaLevel":null,"rankedRatio":0.5,)"
                       R"("insigniaHistory":[{"id":"i","level":2}],"collectionStatistics":{"completion":0.25,"seasons":[)"
                       R"({"season":1,"set":1,"rarities":[{"rarity":"RARE","owned":3,"over":null}],)"
                       R"("advancements":[{"advancement":"COMBO","owned":1,"over":4}]}]},"em":1.5}})",
                       profile);
    ASSERT_TRUE(profile.UserGetPublicProfileStatsV2);
    const auto& stats = *profile.UserGetPublicProfileStatsV2;
    EXPECT_TRUE(stats.IsRestricted);
    // Sent as null, while the rank checked next is not in the answer at all; both end up unset.
    EXPECT_FALSE(stats.EventInsigniaLevel);
    EXPECT_FALSE(stats.CurrentEraRank) << "read as unranked by its users";
    const auto& season = stats.CollectionStatistics->Seasons->front();
    EXPECT_EQ(season.Rarities->front().Rarity, Common::CardRarity::RARE);
    // The rarity has no upper number and the advancement has 4, so both states of this member
    // occur in one season.
    EXPECT_FALSE(season.Rarities->front().Over);
    EXPECT_EQ(season.Advancements->front().Over, 4);
    EXPECT_FLOAT_EQ(stats.Em, 1.5f);

    UserGetLoyaltyStateGQL::Response loyalty;
    ContractJson::Read(R"({"userGetLoyaltyState":{"loyaltyLevel":3,"maxLoyaltyLevel":3,"maxLoyaltyLevelThrehold":900,)"
                       R"("perks":{"global":{"shopDiscount":5},"tcg":{"features":["AUTO_IN_RAID","RAID_QUEUE"]}},)"
                       R"("loyaltyLevelThresholds":[0,100,400]}})",
                       loyalty);
    ASSERT_TRUE(loyalty.UserGetLoyaltyState);
    // The missing letter is part of the wire name, and the member repeats it so that the two can
    // be matched by eye.
    EXPECT_EQ(loyalty.UserGetLoyaltyState->MaxLoyaltyLevelThrehold, 900);
    // Reached through nested optionals; the last feature is checked, so the list must have been
    // read completely.
    EXPECT_EQ(loyalty.UserGetLoyaltyState->Perks->Tcg->Features->back(), Common::LoyaltyPerks::RAID_QUEUE);
    EXPECT_FALSE(loyalty.UserGetLoyaltyState->LoyaltyPointsNextDecreaseAt);

    SystemIsInMaintenanceGQL::Response maintenance;
    // The whole answer is a null root, which must read without an error and leave the member
    // unset.
    ContractJson::Read(R"({"systemIsInMaintenance":null})", maintenance);
    EXPECT_FALSE(maintenance.SystemIsInMaintenance) << "no record: the flow counts it as maintenance";

    SystemGetInfoGQL::Response info;
    ContractJson::Read(R"({"systemGetInfo":{"dashboardFeaturedVideoIans":["S1-001"],"payment":{"stripeEnabled":true},)"
                       R"("rankedEnabled":true,"shredIsEnabled":false,"dailyMissionReset":"2024-05-02T00:00:00Z"}})",
                       info);
    ASSERT_TRUE(info.SystemGetInfo);
    EXPECT_TRUE(info.SystemGetInfo->Payment->StripeEnabled);
    // Absent from the payment record, so a provider that the answer does not mention counts as
    // disabled.
    EXPECT_FALSE(info.SystemGetInfo->Payment->PaypalEnabled);
    // An absent list stays unset and is not turned into an empty one.
    EXPECT_FALSE(info.SystemGetInfo->UnavailableAnimLv3Ians);

    IsClientVersionCompatibleGQL::Variables version;
    version.Input.Platform = Common::ClientPlatformType::ANDROID;
    version.Input.Version = "1.2.3";
    // The platform is sent by the name of its enumeration value and the version as plain text.
    EXPECT_EQ(ContractJson::Write(version.Input), R"({"platform":"ANDROID","version":"1.2.3"})");

    TieredTypeOfWinGQL::Variables tier;
    tier.Input.Tier = TiersStats::TOP_1_PERCENT;
    // The document declares this input as nullable, but when it is set it is written like the
    // others.
    EXPECT_EQ(ContractJson::Write(tier), R"({"input":{"tier":"TOP_1_PERCENT"}})");
    // The fragment name and the server type differ: the prefix Gql belongs to the type alone.
    EXPECT_NE(std::string(TieredTypeOfWinGQL::TieredTypeOfWinDocument).find("fragment FTypeOfWin on GqlTypeOfWin {"),
              std::string::npos);

    SouvenirCardDisenchantSouvenirCardsGQL::Response shred;
    ContractJson::Read(R"({"souvenirCardDisenchantSouvenirCards":{"stoneEternal":8,"burnRequest":{"uuid":"b","status":"SENT"}}})",
                       shred);
    // Burn and mint requests have separate status enumerations. Both know PENDING, so the expected
    // value has to name the right one.
    EXPECT_EQ(shred.SouvenirCardDisenchantSouvenirCards->BurnRequest->Status, Common::BcBurnRequestStatus::SENT);
    BlockchainMintRequestFindOneGQL::Response mint;
    ContractJson::Read(R"({"blockchainMintRequestFindOne":{"uuid":"m","status":"PENDING"}})", mint);
    EXPECT_EQ(mint.BlockchainMintRequestFindOne->Status, Common::BcMintRequestStatus::PENDING);
}

}  // namespace
