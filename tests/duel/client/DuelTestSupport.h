/*
 * Supplies the duel tests with recorded game messages, card records and a card converter that
 * needs no network. The converter logs what it is asked to convert and in which batches, and
 * remembers each model it makes, so a test can convert cards through the code under test and then
 * compare by pointer with ModelOf.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/NetCardService.h"
#include "contracts/game/GameMessageReader.h"
#include "support/TestPaths.h"

namespace VMR::Tests {

// A missing or unreadable file gives an empty list and the error text is dropped, so a test that
// loops over the messages should first check that there are some.
inline std::vector<DTO::TcgGame::FGameMessage> ReadGameStream() {
    std::ifstream file(::VMR::Tests::FixturesDir() + "/contracts/game_stream.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto messages = DTO::TcgGame::GameMessageReader::ReadMessages(text.str(), error);
    return messages ? std::move(*messages) : std::vector<DTO::TcgGame::FGameMessage>{};
}

inline DTO::TcgGame::FCardForDuel CardRecord(std::string uuid, std::string catalogId = "S1-FIRE-001") {
    DTO::TcgGame::FCardForDuel card;
    card.Uuid = std::move(uuid);
    card.CatalogId = std::move(catalogId);
    return card;
}

// The card converter: every record converts to a new model of its own except those whose uuid starts
// with "bad"; the tests compare the models by identity.
class FakeNetCardService final : public Core::Services::Cards::NetCardService {
public:
    using CardModelPtr = std::shared_ptr<Core::Services::Cards::CardModel>;
    using Inject = Platform::Deps<>;

    // The record is taken by value so that it lives as long as the coroutine. Its uuid is logged
    // before the conversion, so a failed card is counted too.
    Platform::Task<CardModelPtr> MapAsync(DTO::TcgGame::FCardForDuel dto, Platform::CancellationToken) override {
        Converted.push_back(dto.Uuid.value_or(""));
        co_return Convert(dto);
    }

    // Five records with a batch size of 2 go through as 2, 2 and 1. Cancellation is looked at
    // between batches, and the models made so far are still returned. Failed cards are left out,
    // so the result can be shorter than the input and its positions need not match.
    Platform::Task<std::vector<CardModelPtr>> MapListAsync(std::optional<std::vector<DTO::TcgGame::FCardForDuel>> dtos,
                                                           int batchSize, Platform::CancellationToken token) override {
        std::vector<CardModelPtr> models;
        BatchSizes.push_back(batchSize);
        if (!dtos) co_return models;
        // A size below 1 is raised to 1; with 0 the loop would not advance.
        const size_t size = batchSize < 1 ? 1 : static_cast<size_t>(batchSize);
        for (size_t start = 0; start < dtos->size() && !token.IsCancellationRequested(); start += size) {
            const size_t end = std::min(dtos->size(), start + size);
            Batches.push_back(static_cast<int>(end - start));
            for (size_t i = start; i < end; ++i) {
                Converted.push_back((*dtos)[i].Uuid.value_or(""));
                if (auto model = Convert((*dtos)[i])) models.push_back(std::move(model));
            }
        }
        co_return models;
    }

    // The model the converter last gave for a uuid, none for a failed one.
    CardModelPtr ModelOf(const std::string& uuid) const {
        // Searches from the newest entry, since a uuid may have been converted more than once. The
        // decrement sits in the condition, so the unsigned index does not wrap and an empty list
        // is skipped.
        for (size_t i = _uuids.size(); i-- > 0;)
            if (_uuids[i] == uuid) return _models[i];
        return nullptr;
    }

    // Holds each uuid asked for, failed ones included, with "" for a record without one.
    std::vector<std::string> Converted;
    // The sizes as the caller passed them, before the correction to at least 1; Batches holds how
    // many records each batch really had.
    std::vector<int> BatchSizes;
    std::vector<int> Batches;

private:
    CardModelPtr Convert(const DTO::TcgGame::FCardForDuel& dto) {
        const auto uuid = dto.Uuid.value_or("");
        if (uuid.starts_with("bad")) return nullptr;
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = uuid;
        model->Numbering = dto.Numbering;
        // The duel's own facts, as the real converter takes them from the record.
        model->CurrentPower = dto.Power;
        model->PowerCost = dto.Cost;
        // Both lists grow together, so one index finds the uuid and its model. A "bad" card has
        // returned before this point and is not remembered.
        _uuids.push_back(uuid);
        _models.push_back(model);
        return model;
    }

    std::vector<std::string> _uuids;
    std::vector<CardModelPtr> _models;
};

}  // namespace VMR::Tests
