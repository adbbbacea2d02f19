/*
 * Keeps made-up shop orders in memory and answers the operations that create them and ask for
 * their state. CreateOrder appends an order and returns its page address. A post to that page, a
 * call to Pass or enough status polls then marks it passed, and nothing here takes the mark back.
 * Install must run first, since it loads the rewards and registers the two operations.
 */
#include "standin/ShopCheckout.h"

#include <boost/json.hpp>

#include <cstdio>

#include "standin/FixtureFiles.h"
#include "standin/GraphQLEndpoint.h"
#include "standin/ReplyParts.h"

namespace VMR::Standin {

namespace json = boost::json;

namespace {

using ReplyParts::Member;

// A missing value and one that is not a string both come back as an empty string.
std::string CheckoutInputText(const GraphQLRequest& request, const char* name) {
    const json::value* input = Member(request.Variables, "input");
    const json::value* value = input ? Member(*input, name) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

}  // namespace

bool ShopCheckout::Install(GraphQLEndpoint& api, const std::filesystem::path& fixture, std::string& error) {
    std::error_code ec;
    // Without a file the rewards stay an empty array and the install still succeeds.
    if (std::filesystem::is_regular_file(fixture, ec)) {
        boost::system::error_code parseError;
        const json::value document = json::parse(ReadFixtureText(fixture), parseError);
        const json::value* rewarded = parseError ? nullptr : Member(document, "rewarded");
        // This return comes before either operation is registered, so a bad fixture leaves the
        // endpoint untouched.
        if (!rewarded || !rewarded->is_array()) {
            error = fixture.string() + ": no rewarded list";
            return false;
        }
        _rewarded = *rewarded;
    }
    // The handlers hold a bare this, so the checkout must outlive their use by the endpoint.
    api.Handle(CREATE_OPERATION, [this](const GraphQLRequest& request) { return CreateOrder(request); });
    api.Handle(STATUS_OPERATION, [this](const GraphQLRequest& request) { return OrderStatus(request); });
    return true;
}

// The pointer leads into _orders and is good only until the next order is added.
ShopCheckout::Order* ShopCheckout::Find(const std::string& uuid) {
    if (_orders.empty()) return nullptr;
    if (uuid.empty()) return &_orders.back();
    for (auto& order : _orders)
        if (order.Uuid == uuid) return &order;
    return nullptr;
}

bool ShopCheckout::Pass(const std::string& uuid) {
    Order* order = Find(uuid);
    if (!order) return false;
    order->Passed = true;
    return true;
}

ServerReply ShopCheckout::CreateOrder(const GraphQLRequest& request) {
    Order order;
    char uuid[40];
    // The count makes each uuid unique: the first order ends in 000000000001. The text is 36
    // characters long and fits the buffer.
    std::snprintf(uuid, sizeof uuid, "0dde5000-5a1e-4c0d-9e00-%012zu", _orders.size() + 1);
    order.Uuid = uuid;
    order.Sku = CheckoutInputText(request, "itemSku");
    _orders.push_back(order);
    json::object result{{"orderUuid", order.Uuid}, {"buyUrl", _pageBase + PAGE_PREFIX + order.Uuid}};
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{"paymentCreateStripeOrder", std::move(result)}}}}));
}

ServerReply ShopCheckout::OrderStatus(const GraphQLRequest& request) {
    Order* order = Find(CheckoutInputText(request, "orderUuid"));
    // Find takes an empty uuid as the latest order, so a request without one is turned away here.
    if (!order || CheckoutInputText(request, "orderUuid").empty())
        return ServerReply::Json(GraphQLEndpoint::ErrorsDocument({"PAYMENT_ORDER_NOT_FOUND"}));
    ++order->Polls;
    // The poll is counted before the comparison: with _pendingPolls at 2, polls 1 and 2 answer not
    // passed and poll 3 passes.
    if (_approval == Approval::Automatic && order->Polls > _pendingPolls) order->Passed = true;
    json::object result{{"passed", order->Passed}, {"rewarded", order->Passed ? _rewarded : json::value(json::array())}};
    return ServerReply::Json(json::serialize(json::object{{"data", json::object{{"paymentOrderStatus", std::move(result)}}}}));
}

ServerReply ShopCheckout::ServePage(const ServerRequest& request) {
    // The path must start with PAGE_PREFIX; substr throws if it is shorter than that.
    const std::string uuid = request.Path.substr(std::string(PAGE_PREFIX).size());
    Order* order = uuid.empty() ? nullptr : Find(uuid);
    if (!order) return ServerReply::NotFound();
    if (request.Method == "POST") {
        order->Passed = true;
        return ServerReply::Text("Order " + order->Uuid + " passed.\n");
    }
    return ServerReply::Text("The stand-in's checkout for " + order->Sku + ": nothing is charged; the order passes when this page is posted to.\n");
}

}  // namespace VMR::Standin
