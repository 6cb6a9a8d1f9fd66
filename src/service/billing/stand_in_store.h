// A store that runs on this machine in place of the device's. It asks the player to confirm each
// purchase in a dialog of its own, which says that no money is spent, keeps what it has sold in the
// data folder, and signs its receipts with the key of the settings. It can be told to misbehave:
//
//   fail       the payment is declined once the player has confirmed;
//   cancel     every purchase is cancelled before the dialog;
//   pending    the payment waits: the purchase is reported in state 4, and paid at the next start;
//   redeliver  the first confirmation of each purchase is lost, so it comes again at the next
//   start; state4     every purchase is reported in state 4 and is never paid while this lasts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/json/record.h"
#include "service/billing/billing.h"

namespace ostrel {
class FileError;
}  // namespace ostrel

namespace ostrel::StandInStore {

// Tells the player that a purchase could not be written into the books, and so was not made; the
// store fails it as well. src/app defines it.
void TellUnwrittenPurchase(const FileError& error);

enum class Behaviour { kHonest, kFail, kCancel, kPending, kRedeliver, kState4 };

// Throws std::invalid_argument for a name that is none of those above; empty is honest.
Behaviour BehaviourNamed(std::string_view name);

// One purchase, as the store's own books keep it.
struct Transaction {
  std::string transactionId;
  std::string productId;
  std::string purchaseTime;
  std::string purchaseState;
  double price = 0;
  bool isCharged = false;
  bool isConfirmed = false;
  bool isConfirmationLost = false;
  OSTREL_FIELDS(Transaction, transactionId, productId, purchaseTime, purchaseState, price,
                isCharged, isConfirmed, isConfirmationLost)
};

// Kept with the player's data, so that a test's orders to the store outlive a restart.
struct Books {
  int lastOrder = 0;
  std::vector<Transaction> transactions;
  // Empty: as the settings say.
  std::string behaviour;
  bool isOffline = false;
  OSTREL_FIELDS(Books, lastOrder, transactions, behaviour, isOffline)
};

// What the store's catalogue says of a product; none for a product that it does not sell.
using Catalogue = std::function<std::optional<Billing::ProductMetadata>(const std::string& id)>;
// Asks the player; true to pay.
using Dialog = std::function<Task<bool>(Billing::ProductPtr product)>;

// The game sets both before the store is first started.
void SetCatalogue(Catalogue catalogue);
void SetDialog(Dialog dialog);

// At first as the settings say.
void SetBehaviour(Behaviour behaviour);
Behaviour CurrentBehaviour();
// The device's connection, as the store and the game see it.
void SetOnline(bool isOnline);
bool IsOnline();

// As they stand in the data folder.
Books ReadBooks();

}  // namespace ostrel::StandInStore
