/*
 * Plays the platform store on this machine, from initialisation to purchase, delivery and restore.
 * Initialize waits out the latency, then FinishInitialize matches the game's products against the
 * catalogue, hands the listener the controller and delivers what the account still holds. A
 * purchase goes from InitiatePurchase through the panel to Answer, which records it in the account
 * before Deliver offers it to the listener. Entries move from Pending to Unconfirmed, and a
 * confirmed non-consumable moves on to Owned, under one transaction id throughout. Queued tasks
 * hold the store weakly, so it may be destroyed while they wait.
 */
#include "SandboxStore.h"

#include <chrono>
#include <random>
#include <utility>

#include "BuildSettings.h"
#include "MainThreadQueue.h"
#include "SandboxPurchaseDialog.h"
#include "Services.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

using nlohmann::json;

// The store's dialog is the phone's own screen: the app is in the background while it is open.
void CoverTheGame(bool covered) {
    // Without an engine there is nothing to cover, so the call does nothing.
    if (Engine::exists()) Engine::current().application().SetCovered("store", covered);
}

// Four characters stand for three bytes, as in base64 without padding: 48 bytes give 64
// characters, and 256 give 341 because the division rounds down.
std::string RandomToken(std::size_t bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::random_device device;
    std::string out;
    for (std::size_t k = 0; k < bytes * 4 / 3; ++k) out += kAlphabet[device() % 64];
    return out;
}

long long NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

// Default options carry an empty catalogue, so initialising this store with its defaults ends in
// NoProductsAvailable.
std::shared_ptr<StorePurchasingService> StorePurchasingService::CreateDefault() {
    return std::make_shared<SandboxStore>(SandboxStore::Options{});
}

// Created on first use, so the data directory is not asked for until something needs the account.
StoreAccount& SandboxStore::account() {
    if (!account_) account_ = std::make_unique<StoreAccount>(Application::persistentDataPath() / "store.json");
    return *account_;
}

// Returns the first match, or null. The pointer leads into options_.catalogue and holds only while
// that vector is unchanged.
const SandboxStore::CatalogueProduct* SandboxStore::Listed(const std::string& id) const {
    for (const CatalogueProduct& p : options_.catalogue)
        if (p.id == id) return &p;
    return nullptr;
}

// The transaction id comes from the caller and stays the same over repeated deliveries, while the
// token and time are new on each call.
PurchaseEventArgs SandboxStore::Receipted(const CatalogueProduct& product, const std::string& transactionId) const {
    std::string token = RandomToken(48);
    std::string signature = options_.receiptSignature.empty() ? RandomToken(256) : options_.receiptSignature;
    // Registered before the receipt exists anywhere a log line could quote it.
    Debug::AddSecret(token);
    Debug::AddSecret(signature);
    json purchaseData = {
        {"orderId", transactionId}, {"packageName", Services::Get<BuildSettings>().GetString("applicationIdentifier")},
        {"productId", product.id},  {"purchaseTime", NowMillis()},
        {"purchaseState", 0},       {"purchaseToken", token}};
    // Payload and its "json" member are JSON held as text, so a reader parses three times to reach
    // purchaseToken: the receipt, the payload, then the purchase data.
    json payload = {{"json", purchaseData.dump()}, {"signature", signature}};
    std::string receipt =
        json{{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
    Debug::AddSecret(receipt);
    StoreProduct out{product.id, {product.priceText, product.price, product.currency}, std::move(receipt)};
    out.transactionID = transactionId;
    out.storeSpecificId = product.id;
    return PurchaseEventArgs{std::move(out)};
}

void SandboxStore::Initialize(std::weak_ptr<StoreListener> listener, const ConfigurationBuilder& builder) {
    if (initialized_ || initializing_) {
        Debug::LogWarning("Store sandbox: initialised already; the second catalogue is ignored");
        return;
    }
    listener_ = std::move(listener);
    initializing_ = true;
    std::weak_ptr<SandboxStore> weak = weak_from_this();
    // The lambda keeps its own copy of the builder, since the caller's reference may be gone when
    // the latency has passed.
    MainThreadQueue::Current().Post(options_.latencySeconds, [weak, builder] {
        if (auto self = weak.lock()) self->FinishInitialize(builder);
    });
}

void SandboxStore::FinishInitialize(const ConfigurationBuilder& builder) {
    // Cleared before any outcome is known, so that after a failure Initialize can be called again.
    // The failure setting is read here too, so a change made during the latency still counts.
    initializing_ = false;
    RunJournal::Answer("store.init", options_.initializationFailure ? "failed" : "ok");
    std::shared_ptr<StoreListener> listener = Listener();
    if (!listener) return;
    if (options_.initializationFailure) {
        if (options_.initializationMessage.empty())
            listener->OnInitializeFailed(*options_.initializationFailure);
        else
            listener->OnInitializeFailed(*options_.initializationFailure, options_.initializationMessage);
        return;
    }
    products_.clear();
    for (const auto& definition : builder.products()) {
        const CatalogueProduct* listed = Listed(definition.id);
        // Leaves out products the catalogue lacks, and repeats of one already registered.
        if (!listed || WithID(definition.id)) continue;
        StoreProduct p{listed->id, {listed->priceText, listed->price, listed->currency}, ""};
        p.storeSpecificId = listed->id;
        products_.push_back(std::move(p));
    }
    if (products_.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // Set before the callback, so a listener may start a purchase from inside OnInitialized.
    // Redeliver follows it because ProcessPurchase should reach a listener that already has its
    // controller.
    initialized_ = true;
    listener->OnInitialized(shared_from_this(), shared_from_this());
    Redeliver();
}

void SandboxStore::Redeliver() {
    // Owned goods go first. In the other order, a non-consumable confirmed by Deliver would join
    // Owned and be delivered a second time in the same pass.
    DeliverOwned();
    // Walks a copy, because Deliver removes confirmed entries from the list.
    for (const StoreAccount::Entry& paid : std::vector(account().entries(StoreAccount::List::Unconfirmed)))
        Deliver(paid);
}

void SandboxStore::DeliverOwned() {
    std::shared_ptr<StoreListener> listener = Listener();
    if (!listener) return;
    // The listener's result is ignored: these entries are already confirmed and stay owned.
    // Products not registered for this session are passed over.
    for (const StoreAccount::Entry& owned : std::vector(account().entries(StoreAccount::List::Owned)))
        if (const CatalogueProduct* listed = WithID(owned.productId) ? Listed(owned.productId) : nullptr)
            listener->ProcessPurchase(Receipted(*listed, owned.transactionId));
}

// Offers one unconfirmed purchase to the listener and settles it if the answer is Complete; with
// another answer the entry stays for the next initialisation. The entry must not refer into the
// account's own list, as it is used again after Remove.
void SandboxStore::Deliver(const StoreAccount::Entry& entry) {
    RunJournal::Answer("store.deliver", entry.productId);
    std::shared_ptr<StoreListener> listener = Listener();
    const CatalogueProduct* listed = Listed(entry.productId);
    if (!listener || !listed || !WithID(entry.productId)) return; // stays unconfirmed for a later start
    if (listener->ProcessPurchase(Receipted(*listed, entry.transactionId)) != PurchaseProcessingResult::Complete)
        return;
    account().Remove(StoreAccount::List::Unconfirmed, entry.transactionId);
    // A consumable is used up once confirmed; a non-consumable stays with the account.
    if (listed->type == ProductType::NonConsumable) account().Add(StoreAccount::List::Owned, entry);
}

const StoreProduct* SandboxStore::WithID(const std::string& id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

// Refusals go out through Fail, so the listener hears of them from the queue. One panel can be
// open at a time for the whole store, whereas a pending payment blocks just its own product.
void SandboxStore::InitiatePurchase(const StoreProduct& product) {
    const CatalogueProduct* listed = Listed(product.id);
    if (!initialized_) return Fail(product.id, PurchaseFailureReason::PurchasingUnavailable);
    if (!listed) return Fail(product.id, PurchaseFailureReason::ProductUnavailable);
    if (!openPurchase_.empty() || account().Holds(StoreAccount::List::Pending, product.id))
        return Fail(product.id, PurchaseFailureReason::ExistingPurchasePending);
    if (listed->type == ProductType::NonConsumable && account().Holds(StoreAccount::List::Owned, product.id))
        return Fail(product.id, PurchaseFailureReason::DuplicateTransaction);
    openPurchase_ = product.id;
    std::weak_ptr<SandboxStore> weak = weak_from_this();
    panel_ = SandboxPurchaseDialog::Show(product, [weak](bool confirm) {
        if (auto self = weak.lock()) self->Answer(confirm);
    });
    Debug::Log("Store sandbox: purchase dialog open for " + product.id);
    CoverTheGame(true);
}

bool SandboxStore::Answer(bool confirm) {
    if (openPurchase_.empty()) return false;
    // Emptied first, so a second answer to the same panel finds nothing open and returns false.
    std::string id = std::exchange(openPurchase_, {});
    if (GameObject* panel = panel_.get()) Destroy(panel);
    CoverTheGame(false);
    // Taken and reset together, so a steered outcome serves one answered panel and the next one
    // succeeds by default.
    Outcome outcome = std::exchange(nextOutcome_, Outcome::Success);
    PurchaseFailureReason reason = std::exchange(nextFailure_, PurchaseFailureReason::Unknown);
    if (!confirm) {
        Fail(id, PurchaseFailureReason::UserCancelled);
    } else if (outcome == Outcome::Failure) {
        Fail(id, reason);
    } else {
        // Paid (or payment pending): the store records it before telling the game.
        StoreAccount::Entry entry{id, account().NewTransactionId()};
        bool pending = outcome == Outcome::Pending;
        account().Add(pending ? StoreAccount::List::Pending : StoreAccount::List::Unconfirmed, entry);
        if (pending) {
            Debug::Log("Store sandbox: the payment for " + id + " is pending");
        } else {
            std::weak_ptr<SandboxStore> weak = weak_from_this();
            MainThreadQueue::Current().Post(0, [weak, entry] {
                if (auto self = weak.lock()) self->Deliver(entry);
            });
        }
    }
    return true;
}

// Completed payments take the same road as a direct purchase, by way of Unconfirmed, so they
// survive if the game stops before confirming them.
void SandboxStore::ResolvePending(bool complete) {
    for (const StoreAccount::Entry& entry : account().TakeAll(StoreAccount::List::Pending)) {
        if (!complete) {
            if (initialized_) Fail(entry.productId, PurchaseFailureReason::PaymentDeclined);
            continue;
        }
        account().Add(StoreAccount::List::Unconfirmed, entry);
        if (!initialized_) continue; // delivered at the next initialisation
        std::weak_ptr<SandboxStore> weak = weak_from_this();
        MainThreadQueue::Current().Post(0, [weak, entry] {
            if (auto self = weak.lock()) self->Deliver(entry);
        });
    }
}

// Reports through the queue with the registered product, or with a bare one carrying just the id
// when the product is not registered. The product is copied into the task, and the listener is
// looked up when the task runs.
void SandboxStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    StoreProduct product;
    if (const StoreProduct* registered = WithID(productId))
        product = *registered;
    else
        product.id = product.storeSpecificId = productId;
    std::weak_ptr<SandboxStore> weak = weak_from_this();
    MainThreadQueue::Current().Post(0, [weak, product, reason] {
        RunJournal::Answer("store.fail", product.id);
        if (auto self = weak.lock())
            if (auto listener = self->Listener()) listener->OnPurchaseFailed(product, reason);
    });
}

// Succeeds on the two Apple platforms once initialised, and delivers the owned goods before
// calling done(true). In other cases, even when the store is gone by then, done(false) is still
// called, so the caller gets an answer.
void SandboxStore::RestoreTransactions(std::function<void(bool)> done) {
    const bool apple = options_.platform == "IPhonePlayer" || options_.platform == "OSXPlayer";
    std::weak_ptr<SandboxStore> weak = weak_from_this();
    MainThreadQueue::Current().Post(options_.latencySeconds, [weak, apple, done] {
        auto self = weak.lock();
        if (!self || !apple || !self->initialized_) return done(false);
        self->DeliverOwned();
        done(true);
    });
}

} // namespace wt
