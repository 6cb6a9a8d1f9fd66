/*
 * Sells products without a real shop: it walks a purchase through a dialog, writes it into a JSON
 * file of books, and hands it to the game's listener with a signed receipt. What must outlive a
 * restart lies in the books, which are read afresh for each operation; the listener, the products
 * and the last failure live in one State in memory. InitializePurchasing sets the listener and
 * begins Start, which fills the products, hands out the controller and delivers the purchases
 * still open. A purchase stays open until Confirm marks it in the books, so delivery can repeat
 * across starts.
 */
#include "service/billing/stand_in_store.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/wait.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/billing/store_receipt.h"
#include "service/core/build_settings.h"
#include "service/core/guid.h"
#include "service/user/local_save_file.h"

namespace ostrel {
namespace StandInStore {
namespace {

constexpr std::string_view kBooksFile = "StandInStore/books.json";
constexpr std::string_view kPackageName = "jp.ostrel.game";

// The store's own error codes, which it keeps for the last failure.
constexpr int kErrorUserCanceled = 1;
constexpr int kErrorDeclined = 4;
constexpr int kErrorBusy = 7;
constexpr int kErrorBooksUnwritten = 8;

// Searched both ways: BehaviourNamed goes from name to value, SetBehaviour from value to name. The
// word "honest" is not a key here, so CurrentBehaviour has to deal with it before it asks
// BehaviourNamed.
const std::map<std::string_view, Behaviour> kBehaviours = {
    {"", Behaviour::kHonest},
    {"fail", Behaviour::kFail},
    {"cancel", Behaviour::kCancel},
    {"pending", Behaviour::kPending},
    {"redeliver", Behaviour::kRedeliver},
    {"state4", Behaviour::kState4},
};

std::filesystem::path BooksPath() {
  return PersistentDataFolder() / kBooksFile;
}

// Rewrites the whole books, so the caller must pass a copy read just before, or it undoes what was
// written in between. The folder is made first, because the first write may find none.
void WriteBooks(const Books& books) {
  CreateFolders(BooksPath().parent_path());
  ReplaceFile(BooksPath(), AsBytes(ToJson(books)));
}

// The pointer leads into the vector of the caller's own books: it holds while those live and
// nothing is added to them, and a change through it lasts only once they are written. Null when no
// transaction has the id.
Transaction* FindTransaction(Books& books, std::string_view id) {
  const auto found = std::ranges::find(books.transactions, id, &Transaction::transactionId);
  return found == books.transactions.end() ? nullptr : &*found;
}

class Controller;

struct State {
  // Not owned: the listener must outlive its use here.
  Billing::StoreListener* listener = nullptr;
  // Counts the calls of InitializePurchasing, so that a Start which has been overtaken can tell
  // and give up.
  int generation = 0;
  // Keyed by the definition's id, which is also what a transaction keeps as its productId; the
  // catalogue is asked by storeSpecificId instead.
  std::map<std::string, Billing::ProductPtr> products;
  std::shared_ptr<Controller> controller;
  Catalogue catalogue;
  Dialog dialog;
  bool isPurchasing = false;
  std::optional<Billing::PurchaseFailureDescription> lastFailure;
  int lastErrorCode = 0;
};

State& Store() {
  static State state;
  return state;
}

// Works on a copy of the product, so that the transaction id and the receipt of one purchase do
// not end up on the shared catalogue entry. Null when the product is not among those of the
// current start; the transaction then stays open in the books.
Billing::ProductPtr PurchaseOf(const Transaction& transaction) {
  const auto found = Store().products.find(transaction.productId);
  if (found == Store().products.end()) return nullptr;
  auto purchase = std::make_shared<Billing::Product>(*found->second);
  purchase->transactionID = transaction.transactionId;
  purchase->receipt = StoreReceipt::Make(BuildSettings::Current().storeReceiptKey,
                                         {.autoRenewing = "false",
                                          .orderId = transaction.transactionId,
                                          .packageName = std::string(kPackageName),
                                          .productId = transaction.productId,
                                          .purchaseTime = transaction.purchaseTime,
                                          .purchaseState = transaction.purchaseState,
                                          .purchaseToken = transaction.transactionId});
  return purchase;
}

// Reached from Deliver when the listener answers Complete, and from the controller when the game
// confirms later. A product without a transaction id, an unknown id and a second confirmation are
// passed over, so repeating the call does no harm.
void Confirm(const Billing::ProductPtr& product) {
  if (!product || product->transactionID.empty()) return;
  Books books = ReadBooks();
  Transaction* transaction = FindTransaction(books, product->transactionID);
  if (!transaction || transaction->isConfirmed) return;
  // Under kRedeliver the first confirmation sets only isConfirmationLost, so the next start
  // delivers the purchase again; the second confirmation finds the mark and closes it.
  if (CurrentBehaviour() == Behaviour::kRedeliver && !transaction->isConfirmationLost) {
    transaction->isConfirmationLost = true;
  } else {
    transaction->isConfirmed = true;
  }
  // The purchase has been granted, and stays open in the books: it is delivered again at the next
  // start, and the server grants it no second time.
  try {
    WriteBooks(books);
  } catch (const FileError& error) {
    TellUnwrittenSave(error);
  }
}

// Any answer but Complete leaves the transaction open, until the game confirms it through the
// controller or the next start delivers it again.
void Deliver(const Transaction& transaction) {
  const Billing::ProductPtr purchase = PurchaseOf(transaction);
  if (!purchase || !Store().listener) return;
  if (Store().listener->ProcessPurchase(purchase) == Billing::PurchaseProcessingResult::Complete) {
    Confirm(purchase);
  }
}

void Fail(const Billing::ProductPtr& product, Billing::PurchaseFailureReason reason, int code,
          std::string message) {
  // Recorded before the listener is told, so that it can ask the controller for the details from
  // inside OnPurchaseFailed.
  Store().lastFailure = {.productId = product->definition.storeSpecificId,
                         .reason = reason,
                         .message = std::move(message)};
  Store().lastErrorCode = code;
  if (Store().listener) Store().listener->OnPurchaseFailed(product, reason);
}

// Each way out before the books are written ends in Fail and leaves no transaction behind; only a
// purchase that has been written is delivered.
Task<> Purchase(Billing::ProductPtr product) {
  if (Store().isPurchasing) {
    Fail(product, Billing::PurchaseFailureReason::ExistingPurchasePending, kErrorBusy,
         "another purchase is under way");
    co_return;
  }
  Store().isPurchasing = true;
  // Lowers the flag however the coroutine ends, an exception included. It does so after Fail or
  // Deliver has returned, so a purchase that runs from within those callbacks is still turned away
  // as busy.
  const struct Done {
    ~Done() { Store().isPurchasing = false; }
  } done;
  co_await NextFrame();
  // Taken once for the whole purchase: an order given while the dialog is open does not change how
  // this one ends.
  const Behaviour behaviour = CurrentBehaviour();
  if (behaviour == Behaviour::kCancel) {
    co_return Fail(product, Billing::PurchaseFailureReason::UserCancelled, kErrorUserCanceled,
                   "cancelled by the store");
  }
  // Without a dialog nobody can agree to pay, so the purchase counts as cancelled.
  const bool isPaid = Store().dialog && co_await Store().dialog(product);
  if (!isPaid) {
    co_return Fail(product, Billing::PurchaseFailureReason::UserCancelled, kErrorUserCanceled,
                   "cancelled by the player");
  }
  if (behaviour == Behaviour::kFail) {
    co_return Fail(product, Billing::PurchaseFailureReason::PaymentDeclined, kErrorDeclined,
                   "the payment was declined");
  }
  // Read only after the dialog has closed: a confirmation may have been written while it was open,
  // and older books would wipe it out.
  Books books = ReadBooks();
  // Kept by the same write as the transaction. With lastOrder at 6 this purchase becomes number 7,
  // and its id starts with "SI.0007-". If the write fails, the number is used again, with a new
  // GUID behind it.
  ++books.lastOrder;
  // A waiting purchase is still written and delivered, but in state "4" and not charged;
  // DeliverOpenPurchases settles it at a later start.
  const bool isWaiting = behaviour == Behaviour::kPending || behaviour == Behaviour::kState4;
  // The server grants a transaction once, whoever presents it, so its id must be unique across
  // every install: the order number alone would be the same on each.
  Transaction transaction{
      .transactionId = fmt::format("SI.{:04}-{}", books.lastOrder, NewCompactGuid()),
      .productId = product->definition.id,
      .purchaseTime = std::to_string(Time::UtcNow().time_since_epoch().count()),
      .purchaseState =
          std::string(isWaiting ? StoreReceipt::kStatePending : StoreReceipt::kStatePurchased),
      .price = product->metadata.localizedPrice,
      .isCharged = !isWaiting};
  books.transactions.push_back(transaction);
  // Written before the game hears of it: a purchase that is paid for is never forgotten. One that
  // cannot be written is not paid for, and fails, with what keeps it from being written.
  std::optional<FileError> unwritten;
  try {
    WriteBooks(books);
  } catch (const FileError& error) {
    unwritten = error;
  }
  // Told after the failure, so that what keeps it comes above the game's word that it has failed.
  if (unwritten) {
    Fail(product, Billing::PurchaseFailureReason::Unknown, kErrorBooksUnwritten, unwritten->what());
    co_return TellUnwrittenPurchase(*unwritten);
  }
  Deliver(transaction);
}

// Holds nothing itself: each answer comes from Store() at the moment of the call, so one object
// can serve as both the controller and the history extension.
class Controller : public Billing::StoreController, public Billing::TransactionHistoryExtensions {
 public:
  std::vector<Billing::ProductPtr> AllProducts() const override {
    std::vector<Billing::ProductPtr> all;
    for (const auto& [id, product] : Store().products) all.push_back(product);
    return all;
  }
  Billing::ProductPtr WithID(const std::string& id) const override {
    const auto found = Store().products.find(id);
    return found == Store().products.end() ? nullptr : found->second;
  }
  void InitiatePurchase(Billing::ProductPtr product) override {
    if (product) Purchase(std::move(product));
  }
  void ConfirmPendingPurchase(Billing::ProductPtr product) override { Confirm(product); }

  std::optional<Billing::PurchaseFailureDescription> GetLastPurchaseFailureDescription()
      const override {
    return Store().lastFailure;
  }
  int GetLastStoreSpecificPurchaseErrorCode() const override { return Store().lastErrorCode; }
};

// Settles the payments that may go through now, then delivers every purchase still open.
void DeliverOpenPurchases() {
  Books books = ReadBooks();
  const bool isStuck = CurrentBehaviour() == Behaviour::kState4;
  bool isChanged = false;
  for (Transaction& transaction : books.transactions) {
    // While kState4 lasts nothing is settled, yet the loop below still delivers the open
    // purchases, in state "4". At the first start under another behaviour they turn to "0" and are
    // charged.
    if (transaction.isConfirmed || isStuck) continue;
    if (transaction.purchaseState == StoreReceipt::kStatePending) {
      transaction.purchaseState = std::string(StoreReceipt::kStatePurchased);
      transaction.isCharged = true;
      isChanged = true;
    }
  }
  // Must come before the deliveries: Confirm reads the books again and writes its own copy, and
  // writing this one afterwards would reopen what was just confirmed. For the same reason the loop
  // below can walk this copy undisturbed.
  if (isChanged) WriteBooks(books);
  for (const Transaction& transaction : books.transactions) {
    if (!transaction.isConfirmed) Deliver(transaction);
  }
}

Task<> Start(int generation, std::vector<Billing::ProductDefinition> definitions) {
  co_await NextFrame();
  State& store = Store();
  // A frame has passed since the call: if InitializePurchasing was called again meanwhile, the
  // numbers differ and only the later Start goes on.
  if (generation != store.generation || !store.listener) co_return;
  if (!IsOnline()) {
    co_return store.listener->OnInitializeFailed(
        Billing::InitializationFailureReason::PurchasingUnavailable);
  }
  store.products.clear();
  for (const auto& definition : definitions) {
    auto product = std::make_shared<Billing::Product>();
    product->definition = definition;
    // A product the catalogue does not know is still listed, but stays without metadata and is not
    // marked as available.
    if (store.catalogue) {
      if (auto metadata = store.catalogue(definition.storeSpecificId)) {
        product->metadata = std::move(*metadata);
        product->availableToPurchase = true;
      }
    }
    store.products[definition.id] = std::move(product);
  }
  // Also true for an empty list, so a start without any definitions fails in the same way.
  if (std::ranges::none_of(store.products,
                           [](const auto& entry) { return entry.second->availableToPurchase; })) {
    co_return store.listener->OnInitializeFailed(
        Billing::InitializationFailureReason::NoProductsAvailable);
  }
  store.controller = std::make_shared<Controller>();
  // The listener gets its controller before any open purchase reaches it, so it can already
  // confirm from inside ProcessPurchase.
  store.listener->OnInitialized(store.controller, store.controller);
  DeliverOpenPurchases();
}

}  // namespace

Behaviour BehaviourNamed(std::string_view name) {
  const auto found = kBehaviours.find(name);
  if (found == kBehaviours.end()) {
    throw std::invalid_argument(fmt::format("the stand-in store cannot behave as \"{}\"", name));
  }
  return found->second;
}

void SetCatalogue(Catalogue catalogue) {
  Store().catalogue = std::move(catalogue);
}

void SetDialog(Dialog dialog) {
  Store().dialog = std::move(dialog);
}

// The order goes into the books, so it holds across restarts and over the settings. The loop finds
// the empty name for kHonest, which would mean "as the settings say"; hence the word written in
// its place.
void SetBehaviour(Behaviour behaviour) {
  Books books = ReadBooks();
  for (const auto& [name, each] : kBehaviours) {
    if (each == behaviour) books.behaviour = name;
  }
  // An honest store by order, even where the settings say otherwise.
  if (behaviour == Behaviour::kHonest) books.behaviour = "honest";
  WriteBooks(books);
}

// The books come before the settings. With "pending" in the settings, empty books give kPending,
// books that say "fail" give kFail, and books that say "honest" give kHonest. Read from the file
// at each call, so an order holds from the next question on.
Behaviour CurrentBehaviour() {
  const Books books = ReadBooks();
  if (books.behaviour == "honest") return Behaviour::kHonest;
  return BehaviourNamed(books.behaviour.empty() ? BuildSettings::Current().storeBehaviour
                                                : books.behaviour);
}

void SetOnline(bool isOnline) {
  Books books = ReadBooks();
  books.isOffline = !isOnline;
  WriteBooks(books);
}

bool IsOnline() {
  return !ReadBooks().isOffline;
}

// Without a file the books are new: no orders, no behaviour of their own, and online.
Books ReadBooks() {
  if (!FileExists(BooksPath())) return {};
  return FromJson<Books>(ReadTextFile(BooksPath()));
}

}  // namespace StandInStore

namespace Billing {

// The listener and the new generation must be in place before Start looks at them after its frame.
// The old controller is dropped at once; a new one comes only if the start succeeds.
void InitializePurchasing(StoreListener& listener, std::vector<ProductDefinition> products) {
  auto& store = StandInStore::Store();
  store.listener = &listener;
  store.controller = nullptr;
  StandInStore::Start(++store.generation, std::move(products));
}

NetworkReachability InternetReachability() {
  return StandInStore::IsOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                  : NetworkReachability::NotReachable;
}

}  // namespace Billing
}  // namespace ostrel
