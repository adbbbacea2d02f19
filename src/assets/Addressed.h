#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>

#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

// One asset reached by a typed key and by its content address. The two maps are filled together by Add
// and are independent afterwards: a repeated key or address replaces only its own entry. A lookup of
// something never added throws std::out_of_range; callers test Contains first.
template <class K, class E>
class Addressed {
public:
    static constexpr std::string_view LOG = "Addressed";

    Addressed() {
        if constexpr (std::is_same_v<K, std::string>)
            Utils::Logging::Log::Warning("Using string as key type is not recommended, be cautious with the [] operator usages.", LOG);
    }

    size_t Count() const { return _keyValues.size(); }

    const E& GetByKey(const K& key) const { return _keyValues.at(key); }
    const E& GetByAddress(const std::string& address) const { return _addressValues.at(address); }
    const E& operator[](const K& key) const { return GetByKey(key); }
    // With text keys the key form serves both lookups; only other key types get the address subscript.
    template <class A = std::string>
        requires(!std::is_same_v<K, std::string> && std::is_same_v<A, std::string>)
    const E& operator[](const A& address) const {
        return GetByAddress(address);
    }

    void Add(const K& key, E element, const std::string& address) {
        _keyValues.insert_or_assign(key, element);
        _addressValues.insert_or_assign(address, std::move(element));
    }

    bool Contains(const K& key) const { return _keyValues.contains(key); }
    template <class A = std::string>
        requires(!std::is_same_v<K, std::string> && std::is_same_v<A, std::string>)
    bool Contains(const A& address) const {
        return _addressValues.contains(address);
    }
    bool ContainsAddress(const std::string& address) const { return _addressValues.contains(address); }

private:
    std::map<K, E> _keyValues;
    std::map<std::string, E> _addressValues;
};

}  // namespace VMR::Core::Services::Addressables
