#pragma once

#include <memory>
#include <string_view>
#include <vector>

// The collaborators are complete: every container binding of the service builds its factory.
#include "cards/CardModel.h"
#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shell/localization/LocalizationService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {

// The sample cards of loading screens: once per run, at the first pick once the catalogues and the texts
// are ready, the first COUNT season-4 cards of the catalogue are made into models; random picks come from
// that pool.
class LoadingCardsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "LoadingCardsService";
    static constexpr int COUNT = 64;
    static constexpr int SEASON = 4;

    using Inject = Platform::Deps<Catalogs::CatalogsService, NetCardService, Localization::LocalizationService>;
    LoadingCardsService(Catalogs::CatalogsService& catalogs, NetCardService& cards, Localization::LocalizationService& localization)
        : _catalogs(&catalogs), _cards(&cards), _localization(&localization) {}
    ~LoadingCardsService() override;

    void Initialize() override;
    void Dispose() override;

    virtual bool IsReady() const { return _isReady; }
    // Waits until the pool is built (for ever when it cannot be: only the token ends the wait), then gives
    // count of its cards in a random order, or all of them when the pool is smaller: the pool's own models,
    // shared with every other pick.
    virtual Platform::Task<std::vector<std::shared_ptr<CardModel>>> GetRandomStaticCardAsync(int count, Platform::CancellationToken token);
    Platform::Task<> ParseCardAsync(Platform::CancellationToken token);

protected:
    // For doubles that give their own cards.
    LoadingCardsService() = default;

private:
    void StartPool();

    Catalogs::CatalogsService* _catalogs = nullptr;
    NetCardService* _cards = nullptr;
    Localization::LocalizationService* _localization = nullptr;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::vector<std::shared_ptr<CardModel>> _pool;
    bool _isReady = false;
    // A pick asked for the pool; its build has begun.
    bool _wanted = false;
    bool _started = false;
};

}  // namespace VMR::Core::Services::Cards
