#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "standin/ServerExchange.h"

namespace VMR::Standin {

class GraphQLEndpoint;
struct GraphQLRequest;

// The web checkout as the payment server runs it, without charging anything: an order is made with a page
// of its own ("/checkout/<uuid>"), passes when that page is posted to (a test, or by itself after some
// status polls), and its status then answers passed with the rewards of the checkout fixture.
class ShopCheckout {
public:
    static constexpr const char* CREATE_OPERATION = "PaymentCreateStripeOrder";
    static constexpr const char* STATUS_OPERATION = "PaymentOrderStatus";
    static constexpr const char* PAGE_PREFIX = "/checkout/";

    enum class Approval { Automatic, Manual };

    struct Order {
        std::string Uuid;
        std::string Sku;
        bool Passed = false;
        int Polls = 0;
    };

    // The rewards of "api/checkout.json" ({"rewarded": [...]}); no file, no rewards.
    bool Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error);
    void SetPageBase(std::string base) { _pageBase = std::move(base); }
    void SetApproval(Approval approval) { _approval = approval; }
    // With automatic approval, this many polls of an order answer not passed before it passes.
    void SetPendingPolls(int polls) { _pendingPolls = polls; }
    // An empty uuid means the latest order. False when there is no such order.
    bool Pass(const std::string& uuid = {});

    const std::vector<Order>& Orders() const { return _orders; }

    ServerReply CreateOrder(const GraphQLRequest& request);
    ServerReply OrderStatus(const GraphQLRequest& request);
    ServerReply ServePage(const ServerRequest& request);

private:
    Order* Find(const std::string& uuid);

    boost::json::value _rewarded = boost::json::array();
    std::string _pageBase = "http://127.0.0.1";
    Approval _approval = Approval::Manual;
    int _pendingPolls = 0;
    std::vector<Order> _orders;
};

}  // namespace VMR::Standin
