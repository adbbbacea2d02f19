#pragma once

#include <string>
#include <utility>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"

namespace VMR::Core::Models {

// The outcome of one shop purchase: the rewards granted, or the error that stopped it.
struct NewShopPurchaseResultModel {
    // The empty outcome a task holds until it ends; no flow returns it.
    NewShopPurchaseResultModel() = default;
    explicit NewShopPurchaseResultModel(std::vector<DTO::TcgApi::FGrantedReward> rewards)
        : IsSuccess(true), Rewards(std::move(rewards)) {}
    explicit NewShopPurchaseResultModel(std::string error) : IsSuccess(false), Error(std::move(error)) {}

    bool IsSuccess = false;
    std::vector<DTO::TcgApi::FGrantedReward> Rewards;
    std::string Error;
};

}  // namespace VMR::Core::Models
