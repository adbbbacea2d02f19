#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/game/GameRecords.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {

class CardModel;

// The card converter: the only producer of card models. Built by the cards subsystem.
class NetCardService {
public:
    virtual ~NetCardService() = default;
    // Waits until the catalogues, the card extras and the texts are ready; none when the record cannot be
    // converted. A cancelled token ends the wait as cancelled.
    virtual Platform::Task<std::shared_ptr<CardModel>> MapAsync(DTO::TcgGame::FCardForDuel dto,
                                                                Platform::CancellationToken token) = 0;
    // Converts up to batchSize records at a time, awaiting each batch whole; keeps list order and leaves
    // out the records that give none. Once cancelled it starts no further conversion and gives what the
    // batches already awaited gave. An absent or empty input gives an empty list.
    virtual Platform::Task<std::vector<std::shared_ptr<CardModel>>> MapListAsync(
        std::optional<std::vector<DTO::TcgGame::FCardForDuel>> dtos, int batchSize,
        Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::Cards
