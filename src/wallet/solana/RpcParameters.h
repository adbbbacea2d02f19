#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VMR::Core::Services::Solana::Stolen {

// One member of a configuration object; the values this client sends are all texts.
struct KeyValue {
    std::string Key;
    std::string Value;

    // Absent for an absent value.
    static std::optional<KeyValue> Create(std::string key, std::optional<std::string> value) {
        if (!value) return std::nullopt;
        return KeyValue{std::move(key), std::move(*value)};
    }
};

// The members in argument order; absent when every pair is.
using ConfigObjectValue = std::vector<KeyValue>;
struct ConfigObject {
    template <class... Pairs>
    static std::optional<ConfigObjectValue> Create(const Pairs&... pairs) {
        static_assert(sizeof...(Pairs) >= 1 && sizeof...(Pairs) <= 5);
        ConfigObjectValue members;
        (..., (pairs ? members.push_back(*pairs) : void()));
        if (members.empty()) return std::nullopt;
        return members;
    }
};

// A positional parameter: a text or a configuration object.
using RpcParameter = std::variant<std::string, ConfigObjectValue>;
struct Parameters {
    template <class... Values>
    static std::optional<std::vector<RpcParameter>> Create(const Values&... values) {
        static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 3);
        std::vector<RpcParameter> list;
        (..., (values ? list.push_back(RpcParameter(*values)) : void()));
        if (list.empty()) return std::nullopt;
        return list;
    }
};

struct JsonRpcRequest {
    std::string Jsonrpc = "2.0";
    int32_t Id = 0;
    std::string Method;
    std::optional<std::vector<RpcParameter>> Params;

    JsonRpcRequest() = default;
    JsonRpcRequest(int32_t id, std::string method, std::optional<std::vector<RpcParameter>> parameters)
        : Id(id), Method(std::move(method)), Params(std::move(parameters)) {}
};

// The request ids of one client: 0, 1, 2... The client runs on the frame loop alone, so no lock.
class IdGenerator {
public:
    int32_t GetNextId() { return _id++; }

private:
    int32_t _id = 0;
};

}  // namespace VMR::Core::Services::Solana::Stolen
