/*
 * Drives the purchase manager between a store that only takes notes and the test server. Buying
 * runs through the manager's own checks, then the server's, and only then reaches the store. The
 * store's report is played by hand through ProcessPurchase, which either defers the purchase or
 * sends its receipt to the server; a purchase stays pending until it is confirmed. The online
 * switch is static and so outlives a test, which is why the fixture sets it on both sides.
 */
#include <gmock/gmock.h>

#include "data/api/endpoints/shop_endpoints.h"
#include "data/api/requests/shop_requests.h"
#include "service/billing/stand_in_store.h"
#include "service/billing/store_receipt.h"
#include "shop/purchase/iap_manager.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Manager = IAPManager<BasePurchaseCheckRequest, BasePurchaseFinishRequest,
                           BasePurchaseDebugRequest, BasePurchaseErrorRequest>;

constexpr char kOnSale[] = "jp.ostrel.dia.300";
// This one does lie on the shelf, but as unavailable, so it tests another refusal than an id the
// store has never heard of.
constexpr char kNotForSale[] = "jp.ostrel.dia.60";

// A store that sells what the test lays out and notes what it is asked.
class ShelfStore : public Billing::StoreController {
 public:
  std::vector<Billing::ProductPtr> AllProducts() const override { return shelf; }
  Billing::ProductPtr WithID(const std::string& id) const override {
    for (const auto& product : shelf) {
      if (product->definition.id == id) return product;
    }
    return nullptr;
  }
  // Nothing is reported back from here, so a started purchase goes no further unless the test
  // calls ProcessPurchase itself.
  void InitiatePurchase(Billing::ProductPtr product) override {
    started.push_back(product->definition.id);
  }
  void ConfirmPendingPurchase(Billing::ProductPtr product) override {
    confirmed.push_back(product->transactionID);
  }

  std::vector<Billing::ProductPtr> shelf{Product(kOnSale, true), Product(kNotForSale, false)};
  std::vector<std::string> started;
  std::vector<std::string> confirmed;

  static Billing::ProductPtr Product(const std::string& id, bool isAvailable) {
    return std::make_shared<Billing::Product>(
        Billing::Product{.definition = {.id = id, .storeSpecificId = id},
                         .metadata = {.localizedPrice = 600, .localizedPriceString = "¥600"},
                         .availableToPurchase = isAvailable});
  }
};

// A purchase of the product on sale, reported in that state.
Billing::ProductPtr Purchase(const std::string& transactionId, const std::string& state) {
  // Each purchase is an object of its own, so t1 and t2 keep separate ids and receipts, and the
  // shelf's product gets neither.
  auto product = std::make_shared<Billing::Product>(*ShelfStore::Product(kOnSale, true));
  product->transactionID = transactionId;
  product->receipt = StoreReceipt::Make(
      "00ff", {.orderId = transactionId, .productId = kOnSale, .purchaseState = state});
  return product;
}

class PurchaseManager : public ServerTest {
 protected:
  void SetUp() override {
    LogIn();
    StandInStore::SetOnline(true);
  }
  void TearDown() override {
    // Restored here as well, for a test may end while it is still offline.
    StandInStore::SetOnline(true);
    ServerTest::TearDown();
  }

  BuyFailureReason Buy(const std::string& productId) {
    return Await(manager->BuyProduct(productId));
  }

  // Not yet initialized: each test calls OnInitialized itself, which lets the first one try to buy
  // before that.
  std::shared_ptr<Manager> manager = std::make_shared<Manager>();
  std::shared_ptr<ShelfStore> store = std::make_shared<ShelfStore>();
};

TEST_F(PurchaseManager, AsksTheServerBeforeTheStoreAndTellsWhyNot) {
  EXPECT_EQ(Buy(kOnSale), BuyFailureReason::NotInitialization);
  manager->OnInitialized(store, nullptr);
  EXPECT_EQ(Buy("jp.ostrel.unknown"), BuyFailureReason::UnknownItem);
  EXPECT_EQ(Buy(kNotForSale), BuyFailureReason::UnknownItem);
  StandInStore::SetOnline(false);
  EXPECT_EQ(Buy(kOnSale), BuyFailureReason::NetworkUnavailable);
  StandInStore::SetOnline(true);
  // None of the four refusals so far reached the server: the manager settles a missing store, an
  // unknown or unavailable product and a lost network alone.
  EXPECT_THAT(Server().Requests("shop/product/check"), IsEmpty());

  // Any code of the server's counts as the age limit, the lack of a birthday among them.
  EXPECT_EQ(Buy(kOnSale), BuyFailureReason::AgeError);
  ASSERT_TRUE(Post(kBirthdayRegisterEndpoint, {.birthday = "1990-01-31"}));
  // The fault spends itself on one request, so the same purchase passes the check right after it.
  // A failed request gives ApiError, where a refusal with a code of the server's gave AgeError.
  Server().Inject("shop/product/check", server::Fault::HttpStatus(500));
  EXPECT_EQ(Buy(kOnSale), BuyFailureReason::ApiError);
  EXPECT_THAT(store->started, IsEmpty());
  // None says that the purchase was handed to the store, not that it was paid.
  EXPECT_EQ(Buy(kOnSale), BuyFailureReason::None);
  EXPECT_THAT(store->started, ElementsAre(kOnSale));
  apiErrors.clear();
}

TEST_F(PurchaseManager, APaymentInStateFourWaitsOpenAndOnlyThen) {
  manager->OnInitialized(store, nullptr);
  std::vector<std::string> deferred;
  manager->onPurchaseDeferredEvent = [&](Billing::ProductPtr p) {
    deferred.push_back(p->transactionID);
  };
  std::vector<int> failures;
  manager->onPurchaseFailedEvent = [&](Billing::ProductPtr, PurchaseFailedReasonType type, int) {
    failures.push_back(static_cast<int>(type));
  };

  // The state is read from the receipt on the client, so t1 is deferred without a request.
  EXPECT_EQ(manager->ProcessPurchase(Purchase("t1", "4")),
            Billing::PurchaseProcessingResult::Pending);
  EXPECT_THAT(deferred, ElementsAre("t1"));
  // A state too large for a number is no state 4: it goes to the server, which refuses a receipt
  // signed with another key, and the purchase stays open for the next start.
  manager->ProcessPurchase(Purchase("t2", "99999999999"));
  // ProcessPurchase returns before the server has answered, so the test steps on until the failure
  // is reported.
  StepUntil([&] { return !failures.empty(); });
  // The single request is t2's; t1 sent none.
  EXPECT_THAT(Server().Requests("shop/product/purchase"), testing::SizeIs(1));
  EXPECT_THAT(failures, ElementsAre(static_cast<int>(PurchaseFailedReasonType::SERVER_ERROR)));
  EXPECT_THAT(store->confirmed, IsEmpty());
  // Both stay open: t1 because it is unpaid, t2 because the server refused it.
  EXPECT_EQ(manager->GetPendingProduct().size(), 2u);

  // Offline nothing is confirmed; online each leaves the open purchases.
  StandInStore::SetOnline(false);
  EXPECT_FALSE(manager->ConfirmPendingPurchase(manager->GetPendingProduct().at("t1")));
  StandInStore::SetOnline(true);
  // The loop walks a copy, since each confirmation takes its entry out of the manager's own map.
  const auto pending = manager->GetPendingProduct();
  for (const auto& [id, product] : pending) EXPECT_TRUE(manager->ConfirmPendingPurchase(product));
  EXPECT_THAT(store->confirmed, ElementsAre("t1", "t2"));
  EXPECT_THAT(manager->GetPendingProduct(), IsEmpty());
  apiErrors.clear();
}

TEST(StorePurchaseData, ADamagedReceiptLeavesEverythingEmpty) {
  // An intact receipt is read first, to show that the empty fields below come from the damage.
  const StorePurchaseData read(Purchase("t1", "0")->receipt);
  EXPECT_EQ(read.json.orderId, "t1");
  EXPECT_FALSE(read.inAppDataSignature.empty());
  // The damage sits deeper each time: no text at all, a cut-off outer object, a payload without
  // its fields, and a payload whose inner json is just "[". Even that last fragment must not show
  // up in inAppPurchaseData, and no case may throw.
  for (const char* damaged :
       {"", "{", R"({"Payload":"{}"})", R"({"Payload":"{\"json\":\"[\"}"})"}) {
    const StorePurchaseData data(damaged);
    EXPECT_TRUE(data.inAppPurchaseData.empty()) << damaged;
    EXPECT_TRUE(data.inAppDataSignature.empty()) << damaged;
    EXPECT_TRUE(data.json.orderId.empty()) << damaged;
  }
}

}  // namespace
}  // namespace ostrel
