/*
 * Builds a pool of card models on demand and deals random picks from it. The first pick sets
 * _wanted and calls StartPool, which launches ParseCardAsync once a token exists; _isReady then
 * releases the waiting picks. Initialize supplies the token and Dispose cancels it.
 */
#include "cards/LoadingCardsService.h"

#include <algorithm>
#include <utility>

#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "platform/math/Random.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Cards {

using Utils::Extensions::CancellationTokenSourceExtensions;

LoadingCardsService::~LoadingCardsService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LoadingCardsService::Initialize() {
    // The constructor for doubles leaves the collaborators null, so there is nothing to build
    // from.
    if (!_catalogs) return;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // A pick may come before Initialize, when StartPool still lacks a token; _wanted remembers it
    // and the build starts here.
    if (_wanted) StartPool();
}

// The pool is made at the first pick: a start whose loading screen never shows makes none of its models.
void LoadingCardsService::StartPool() {
    if (_started || !_token) return;
    _started = true;
    ParseCardAsync(_token->Token()).Forget();
}

void LoadingCardsService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    // A build cancelled while it waited for the catalogues begins again at the next start.
    _started = _isReady;
}

Platform::Task<> LoadingCardsService::ParseCardAsync(Platform::CancellationToken token) {
    const auto ready = [this] { return _catalogs->IsReady() && _localization->IsReady(); };
    if (!ready()) co_await Platform::WaitUntil(ready, token);
    auto ians = _catalogs->GetCardsFromSeason(SEASON);
    // Only a longer list is cut: 100 ians become 64, while 10 stay 10, since resize would
    // otherwise pad with empty strings.
    if (ians.size() > static_cast<size_t>(COUNT)) ians.resize(COUNT);
    if (ians.empty()) {
        _log.Error("Failed to load static cards from catalog.");
        co_return;
    }
    _pool.clear();
    _pool.reserve(ians.size());
    for (const auto& ian : ians) {
        if (auto model = _cards->Create(ian))
            _pool.push_back(std::move(model));
        else
            _log.Warning("Failed to create static card " + ian);
    }
    _log.Info(std::to_string(_pool.size()) + " loading cards availables!");
    // Set last, because waiting picks read _pool as soon as this turns true.
    _isReady = true;
}

Platform::Task<std::vector<std::shared_ptr<CardModel>>> LoadingCardsService::GetRandomStaticCardAsync(int count,
                                                                                                     Platform::CancellationToken token) {
    if (!_isReady) {
        _wanted = true;
        StartPool();
    }
    if (!_isReady) co_await Platform::WaitUntil([this] { return _isReady; }, token);
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(_pool.size());
    // Each index gets one random key, so no pool entry is picked twice even when keys repeat. With
    // three cards and keys 2, 0, 2 the stable sort gives the order 1, 0, 2, and a count of 2
    // returns cards 1 and 0.
    for (size_t i = 0; i < _pool.size(); ++i) keys.emplace_back(Platform::Random::Range(0, static_cast<int>(_pool.size())), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<CardModel>> picked;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const size_t taken = std::min(keys.size(), count < 0 ? size_t{0} : static_cast<size_t>(count));
    picked.reserve(taken);
    for (size_t i = 0; i < taken; ++i) picked.push_back(_pool[keys[i].second]);
    co_return picked;
}

}  // namespace VMR::Core::Services::Cards
