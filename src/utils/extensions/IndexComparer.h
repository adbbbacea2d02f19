#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace VMR::Core::Utils::Extensions {

// Orders elements by their position in a reference list. An element missing from it sorts after every
// listed one (when the list is no longer than listCount), keeping its current relative order.
template <class T>
class IndexComparer {
public:
    IndexComparer(std::function<int(const T&)> currentIndexFunc, std::vector<T> order, int listCount)
        : _order(std::move(order)), _listCount(listCount), _currentIndexFunc(std::move(currentIndexFunc)) {}

    int Compare(const T& x, const T& y) const {
        const int left = KeyOf(x);
        const int right = KeyOf(y);
        return left < right ? -1 : (left > right ? 1 : 0);
    }

    // As a strict ordering for the standard sorts.
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    int KeyOf(const T& element) const {
        auto it = std::find(_order.begin(), _order.end(), element);
        if (it != _order.end()) return static_cast<int>(it - _order.begin());
        return _listCount + _currentIndexFunc(element);
    }

    std::vector<T> _order;
    int _listCount;
    std::function<int(const T&)> _currentIndexFunc;
};

}  // namespace VMR::Core::Utils::Extensions
