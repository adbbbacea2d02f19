#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The collaborators are complete: every container binding of the converter builds its factory.
#include "assets/GlobalCardExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CatalogsService.h"
#include "contracts/game/records/FCardForDuel.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shell/localization/LocalizationService.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "utils/GameInfo.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::User {
class ISignedInAccount;
}

namespace VMR::Core::Services::Cards {

class NetCardFactory;

// The card converter: the only producer of card models. A model starts from the catalogue card of an IAN
// or a catalogue id; server records go through the record-kind table (NetCardFactory), whose enricher
// copies the record's own fields before the texts, runes, sprite and video keys are made. Every call
// gives a new model that the caller owns; nothing is cached.
class NetCardService {
public:
    static constexpr std::string_view LOG = "NetCardService";
    using CardModelPtr = std::shared_ptr<CardModel>;
    using Enricher = std::function<void(CardModel&)>;

    // The user is looked up when a record is converted: sample cards are made before anyone signs in.
    using Inject = Platform::Deps<Video::VideoAssetsService, Addressables::GlobalCardExtrasService, Localization::LocalizationService,
                                  Platform::Lazy<User::ISignedInAccount>, Catalogs::CatalogsService, Utils::GameInfo>;
    NetCardService(Video::VideoAssetsService& videos, Addressables::GlobalCardExtrasService& extras,
                   Localization::LocalizationService& localization, Platform::Lazy<User::ISignedInAccount> user,
                   Catalogs::CatalogsService& catalogs, const Utils::GameInfo& game);
    virtual ~NetCardService();
    NetCardService(const NetCardService&) = delete;
    NetCardService& operator=(const NetCardService&) = delete;

    // Never waits; absent for a blank text or one whose first 13 characters name no catalogue card.
    CardModelPtr Create(std::string_view ianOrCatalogId, const Enricher& enricher = {}) const;

    // Waits until the card extras, the catalogues and the texts are ready (a cancelled token ends the wait
    // as cancelled), converts through the record-kind table, then turns MINTABLE into NOT_MINTABLE and
    // sets IsOwned for the signed-in player's cards. Absent when the record converts to nothing.
    template <class T>
    Platform::Task<CardModelPtr> MapAsync(T dto, Platform::CancellationToken token) {
        return MapRecordAsync(std::move(dto), std::move(token));
    }
    // Up to batchSize conversions (at least 1) run together and are awaited whole; the result keeps the
    // input order without the records that gave nothing. A token cancelled between batches ends the walk
    // with what the finished batches gave.
    template <class T>
    Platform::Task<std::vector<CardModelPtr>> MapListAsync(std::optional<std::vector<T>> dtos, int batchSize,
                                                           Platform::CancellationToken token);
    template <class T>
    Platform::Task<std::vector<CardModelPtr>> MapListAsync(std::vector<T> dtos, int batchSize, Platform::CancellationToken token) {
        return MapListAsync(std::optional<std::vector<T>>(std::move(dtos)), batchSize, std::move(token));
    }

    // The duel's record kind, open to doubles of the converter.
    virtual Platform::Task<CardModelPtr> MapAsync(DTO::TcgGame::FCardForDuel dto, Platform::CancellationToken token) {
        return MapRecordAsync(std::move(dto), std::move(token));
    }
    virtual Platform::Task<std::vector<CardModelPtr>> MapListAsync(std::optional<std::vector<DTO::TcgGame::FCardForDuel>> dtos,
                                                                   int batchSize, Platform::CancellationToken token) {
        return MapListAsync<DTO::TcgGame::FCardForDuel>(std::move(dtos), batchSize, std::move(token));
    }

protected:
    // For doubles that replace every conversion.
    NetCardService() = default;

private:
    template <class T>
    Platform::Task<CardModelPtr> MapRecordAsync(T dto, Platform::CancellationToken token);
    bool IsReady() const;
    NetCardFactory& Factory();
    void Finish(CardModel& model) const;
    // The texts, the caption and the Web3 line, from the catalogue card of the model's IAN.
    void Localize(CardModel& model) const;
    void LoadRunes(CardModel& model) const;
    void LoadSprites(CardModel& model) const;
    void LoadVideoKeys(CardModel& model) const;

    Video::VideoAssetsService* _videos = nullptr;
    Addressables::GlobalCardExtrasService* _extras = nullptr;
    Localization::LocalizationService* _localization = nullptr;
    std::optional<Platform::Lazy<User::ISignedInAccount>> _user;
    Catalogs::CatalogsService* _catalogs = nullptr;
    const Utils::GameInfo* _game = nullptr;
    std::unique_ptr<NetCardFactory> _factory;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Cards

#include "cards/NetCardFactory.h"

namespace VMR::Core::Services::Cards {

template <class T>
Platform::Task<NetCardService::CardModelPtr> NetCardService::MapRecordAsync(T dto, Platform::CancellationToken token) {
    if (!IsReady()) co_await Platform::WaitUntil([this] { return IsReady(); }, token);
    auto model = Factory().CallMapper(&dto);
    if (!model) co_return nullptr;
    Finish(*model);
    co_return model;
}

template <class T>
Platform::Task<std::vector<NetCardService::CardModelPtr>> NetCardService::MapListAsync(std::optional<std::vector<T>> dtos,
                                                                                        int batchSize,
                                                                                        Platform::CancellationToken token) {
    std::vector<CardModelPtr> models;
    if (!dtos || dtos->empty()) co_return models;
    const size_t size = batchSize < 1 ? 1 : static_cast<size_t>(batchSize);
    models.reserve(dtos->size());
    std::vector<Platform::Task<CardModelPtr>> batch;
    batch.reserve(std::min(size, dtos->size()));
    for (size_t i = 0; i < dtos->size(); ++i) {
        if (token.IsCancellationRequested()) break;
        batch.push_back(MapAsync((*dtos)[i], token));
        if (batch.size() < size && i + 1 < dtos->size()) continue;
        auto converted = co_await Platform::WhenAll(std::move(batch));
        batch = {};
        for (auto& model : converted)
            if (model) models.push_back(std::move(model));
    }
    co_return models;
}

}  // namespace VMR::Core::Services::Cards
