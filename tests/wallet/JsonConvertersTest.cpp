/*
 * Feeds small JSON texts through the two converters and compares the results with tables of
 * expected values. Both readers report failure twice, through the returned value and through an
 * error text that stays empty on success, and the loops check that the two agree. Transaction
 * errors that were read are also written back, which shows what the writer keeps.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "wallet/solana/JsonConverters.h"

using namespace VMR::Core::Services::Solana::Stolen;
using JsonConverters::AccountDataConverter;
using JsonConverters::TransactionErrorJsonConverter;
namespace json = boost::json;

namespace JsonConvertersTest {

TEST(JsonConvertersTest, AccountDataIsAListOfTextsWhateverItsEncoding) {
    struct Case {
        const char* Json;
        std::optional<std::vector<std::string>> Data;
    };
    // An empty list is a successful read and differs from nullopt, which means refusal. An object
    // is kept as its own serialized text with "jsonParsed" put second, so callers still get a list
    // of texts.
    const Case cases[] = {
        {R"(["AQID", "base64"])", std::vector<std::string>{"AQID", "base64"}},
        {R"({"parsed":{"type":"mint"}})", std::vector<std::string>{R"({"parsed":{"type":"mint"}})", "jsonParsed"}},
        {R"([])", std::vector<std::string>{}},
        {R"("AQID")", std::nullopt},
        {R"(7)", std::nullopt},
        {R"(["AQID", 7])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        std::string error;
        EXPECT_EQ(AccountDataConverter::Read(json::parse(c.Json), &error), c.Data);
        EXPECT_EQ(error, c.Data ? "" : AccountDataConverter::UNABLE);
    }
}

// Success and presence are separate here: the text null reads as true but leaves the optional
// empty, so the return value alone does not allow a dereference.
TEST(JsonConvertersTest, TransactionErrorsReadByNameAndWriteOnlyInstructionErrors) {
    struct Case {
        const char* Json;
        bool Read;
        std::optional<TransactionErrorType> Type;
        std::optional<InstructionErrorType> Instruction;
        int Index;
        std::optional<uint32_t> Custom;
        std::optional<std::string> Borsh;
    };
    // Rows that must be refused give just the text and false; their other members are
    // value-initialized and not looked at, because the loop moves on first.
    const Case cases[] = {
        {"null", true, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt},
        {R"("AccountInUse")", true, TransactionErrorType::AccountInUse, std::nullopt, 0, std::nullopt, std::nullopt},
        {R"("InsufficientFundsForRent")", true, TransactionErrorType::InsufficientFundsForRent, std::nullopt, 0, std::nullopt, std::nullopt},
        {R"({"InstructionError":[0,"InvalidArgument"]})", true, TransactionErrorType::InstructionError, InstructionErrorType::InvalidArgument, 0,
         std::nullopt, std::nullopt},
        {R"({"InstructionError":[2,{"Custom":6001}]})", true, TransactionErrorType::InstructionError, InstructionErrorType::Custom, 2, 6001u,
         std::nullopt},
        {R"({"InstructionError":[1,{"BorshIoError":"Unexpected length"}]})", true, TransactionErrorType::InstructionError,
         InstructionErrorType::BorshIoError, 1, std::nullopt, std::string("Unexpected length")},
        {R"("NoSuchError")", false},
        {R"({"InstructionError":[0]})", false},
        {R"({"InstructionError":[0,"NoSuchInstructionError"]})", false},
        {R"({"InstructionError":[0,{"Custom":-1}]})", false},
        {R"({"A":[0,"InvalidArgument"],"B":1})", false},
        {R"(12)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        std::optional<TransactionError> error;
        std::string problem;
        EXPECT_EQ(TransactionErrorJsonConverter::Read(json::parse(c.Json), error, &problem), c.Read);
        EXPECT_EQ(problem, c.Read ? "" : TransactionErrorJsonConverter::UNEXPECTED);
        if (!c.Read) {
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_EQ(error.has_value(), c.Type.has_value());
        if (!error) continue;
        EXPECT_EQ(error->Type, *c.Type);
        ASSERT_EQ(error->InstructionError.has_value(), c.Instruction.has_value());
        // An error that carries no instruction part is written as JSON null, so its type does not
        // survive a write.
        if (!error->InstructionError) {
            EXPECT_TRUE(TransactionErrorJsonConverter::Write(*error).is_null());
            continue;
        }
        EXPECT_EQ(error->InstructionError->Type, *c.Instruction);
        EXPECT_EQ(error->InstructionError->InstructionIndex, c.Index);
        EXPECT_EQ(error->InstructionError->CustomError, c.Custom);
        EXPECT_EQ(error->InstructionError->BorshIoError, c.Borsh);
        // Writing keeps the index and the name but drops the payload: [2,{"Custom":6001}] reads as
        // index 2 with custom code 6001 and is written as [2,"Custom"].
        const json::value written = TransactionErrorJsonConverter::Write(*error);
        EXPECT_EQ(written, (json::value(json::object{{"InstructionError", json::array{c.Index, json::string(std::string(
                                                                                                    VMR::Core::Utils::Json::EnumToName(*c.Instruction)))}}})));
    }
}

}  // namespace JsonConvertersTest
