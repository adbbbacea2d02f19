#include "wallet/solana/SolanaClient.h"

#include <cstring>

#include "utils/Base64Utils.h"
#include "wallet/solana/RpcClient.h"

namespace VMR::Core::Services::Solana {

using Stolen::PublicKey;

namespace SolanaClientDetail {

// Token account layout: the amount at 64, the delegate's key at 76, the state at 108, the delegated
// amount at 121. Mint layout: the decimals at 44.
constexpr size_t AMOUNT_OFFSET = 64;
constexpr size_t DELEGATE_OFFSET = 76;
constexpr size_t STATE_OFFSET = 108;
constexpr size_t DELEGATED_AMOUNT_OFFSET = 121;
constexpr size_t DECIMALS_OFFSET = 44;
constexpr uint8_t STATE_INITIALIZED = 1;

uint64_t ReadU64(const std::vector<unsigned char>& bytes, size_t offset) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value |= static_cast<uint64_t>(bytes[offset + i]) << (8 * i);
    return value;
}

// The first data item decoded; absent when there is none or it is not Base64.
std::optional<std::vector<unsigned char>> DataOf(const Substitute::RpcClient::AccountResult& answer) {
    if (!answer.Result || !answer.Result->Value || answer.Result->Value->Data.empty()) return std::nullopt;
    try {
        return Utils::Base64Utils::DecodeBytes(answer.Result->Value->Data[0]);
    } catch (const Utils::Base64FormatError&) {
        return std::nullopt;
    }
}

AccountRead Failure(AccountRead::Outcome outcome, std::string reason) {
    AccountRead read;
    read.Result = outcome;
    read.Reason = std::move(reason);
    return read;
}

AccountRead Canceled() { return Failure(AccountRead::Outcome::Canceled, "canceled"); }

}  // namespace SolanaClientDetail

SolanaClient::SolanaClient(std::string endpoint, std::string_view mintKey, double callTimeLimitSeconds)
    : _client(std::make_unique<Substitute::RpcClient>(std::move(endpoint), callTimeLimitSeconds)),
      _mintKey(PublicKey::FromKnownText(mintKey)) {}

SolanaClient::~SolanaClient() = default;

std::optional<PublicKey> SolanaClient::TokenAccountOf(std::string_view walletId, std::string* error) const {
    if (_lastAccount && walletId == _lastWallet) return _lastAccount;
    // A shorter key would derive another account, whose empty balance would pass as the player's.
    const auto wallet = PublicKey::TryCreate(walletId, error);
    if (!wallet) return std::nullopt;
    auto account = wallet->DeriveAssociatedTokenAccount(_mintKey, PublicKey::FromKnownText(TOKEN_2022_PROGRAM_ID));
    if (!account && error) *error = "no token account address for this wallet";
    if (account) {
        _lastWallet = std::string(walletId);
        _lastAccount = account;
    }
    return account;
}

Platform::Task<AccountRead> SolanaClient::GetAccountInfoAsync(std::string walletId, Platform::CancellationToken token) {
    using namespace SolanaClientDetail;
    using Outcome = AccountRead::Outcome;
    std::string problem;
    const auto account = TokenAccountOf(walletId, &problem);
    if (!account) co_return Failure(Outcome::InvalidWallet, problem);

    const auto first = co_await _client->GetAccountInfoAsync(account->Key());
    if (token.IsCancellationRequested()) co_return Canceled();
    // An answer that carries a result counts whatever its HTTP status; one without says nothing of the
    // balance.
    if (!first.WasRequestSuccessfullyHandled) co_return Failure(Outcome::Failed, "token account: " + first.Reason);
    AccountRead read;
    read.Result = Outcome::Read;
    if (!first.Result->Value) co_return read;

    const auto data = DataOf(first);
    if (!data) co_return Failure(Outcome::Failed, "token account: no base64 data");
    if (data->size() < STATE_OFFSET + 1) co_return Failure(Outcome::Failed, "token account: data of " + std::to_string(data->size()) + " bytes");
    const uint64_t amount = ReadU64(*data, AMOUNT_OFFSET);
    uint64_t delegated = 0;
    std::optional<std::string> delegate;
    // The option tag before the delegate is not read: an initialised account without one shows the zero key.
    if ((*data)[STATE_OFFSET] == STATE_INITIALIZED) {
        if (data->size() < DELEGATED_AMOUNT_OFFSET + 8)
            co_return Failure(Outcome::Failed, "token account: data of " + std::to_string(data->size()) + " bytes");
        const auto key = PublicKey::TryCreate(std::span<const uint8_t>(data->data() + DELEGATE_OFFSET, PublicKey::PublicKeyLength));
        delegate = key->Key();
        delegated = ReadU64(*data, DELEGATED_AMOUNT_OFFSET);
    }

    if (!_decimals) {
        const auto mint = co_await _client->GetAccountInfoAsync(_mintKey.Key());
        if (token.IsCancellationRequested()) co_return Canceled();
        if (!mint.WasSuccessful()) co_return Failure(Outcome::Failed, "mint: " + mint.Reason);
        const auto mintData = DataOf(mint);
        // Without the mint's decimals a raw amount would pass for whole tokens.
        if (!mintData) co_return Failure(Outcome::Failed, "mint: no base64 data");
        if (mintData->size() < DECIMALS_OFFSET + 1) co_return Failure(Outcome::Failed, "mint: data of " + std::to_string(mintData->size()) + " bytes");
        _decimals = (*mintData)[DECIMALS_OFFSET];
    }
    const uint8_t decimals = *_decimals;

    read.Info.BalanceRaw = amount;
    read.Info.BalanceUi = Blockchain::TokenAmount::TruncatedToCents(amount, decimals);
    read.Info.DelegatedAmountRaw = delegated;
    read.Info.DelegatedAmountUi = Blockchain::TokenAmount::FromRaw(delegated, decimals);
    read.Info.Delegate = std::move(delegate);
    read.Info.Decimals = decimals;
    co_return read;
}

}  // namespace VMR::Core::Services::Solana
