/*
 * Answers the account and save requests: each handler checks its input, asks the store and returns
 * a Reply holding either data or an error with its HTTP status. The logins and registration hand
 * out a ticket through newTicket; the other handlers resolve one through ticketAccount, directly
 * or by way of ownAccount, before they touch account data. Tickets and custom identifiers reach
 * the store as digests and passwords as hashes, so the store is not given their plain text.
 * Refusals are ordinary return values, and the store and the limiter hold what lasts between
 * requests.
 */
#include "backend/service/AccountService.h"

#include "backend/service/Secrets.h"
#include "backend/service/Validation.h"

#include <ctime>

namespace tf::backend {
namespace {

using nlohmann::json;

std::int64_t nowUnix() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Reply invalid(const std::string& what) { return Reply::error(400, ErrorCode::InvalidRequest, what); }
// One reply serves both an unknown e-mail and a wrong password, so that a caller cannot tell which
// it was.
Reply noAccount() { return Reply::error(401, ErrorCode::AccountNotFound, "no account with this e-mail and password"); }
Reply badTicket() { return Reply::error(401, ErrorCode::InvalidTicket, "missing, unknown or expired ticket"); }

std::string newAccountId() { return secrets::randomHex(8); }

}  // namespace

AccountService::AccountService(Store& store, const PasswordHasher& hasher, const ServiceLimits& limits)
    : store_(store),
      hasher_(hasher),
      limits_(limits),
      limiter_(store, limits.loginsPerAccount, limits.loginsPerAddress, limits.loginWindow) {}

// The plain ticket goes back to the client while the session is filed under its digest, so a
// lookup has to digest the ticket again. The expiry is an absolute time in Unix seconds.
std::string AccountService::newTicket(const std::string& accountId) {
  auto ticket = secrets::randomHex(32);
  store_.createSession(secrets::digest(ticket), accountId, nowUnix() + limits_.ticketLifetime.count());
  return ticket;
}

std::optional<std::string> AccountService::ticketAccount(const std::string& ticket) {
  // A ticket is 32 random bytes written as 64 hex digits; other lengths are turned away without a
  // digest or a store lookup.
  if (ticket.size() != 64) return std::nullopt;
  return store_.sessionAccount(secrets::digest(ticket), nowUnix());
}

// Returns the account id, or the reply to send instead. The accountId in the body is optional and
// can only confirm the ticket's account, not choose another.
std::variant<std::string, Reply> AccountService::ownAccount(const std::string& ticket, const json& body) {
  auto account = ticketAccount(ticket);
  if (!account) return badTicket();
  if (auto it = body.find("accountId"); it != body.end()) {
    if (!it->is_string()) return invalid("accountId must be text");
    if (it->get_ref<const std::string&>() != *account)
      return Reply::error(403, ErrorCode::NotYourAccount, "a ticket serves only its own account");
  }
  return *account;
}

Reply AccountService::loginWithCustomId(const json& body) {
  auto customId = validation::customId(body);
  if (!customId) return invalid("customId: 16 to 128 printable characters");
  // An absent createAccount means true, so a first login with a new identifier makes the account.
  bool create = true;
  if (auto it = body.find("createAccount"); it != body.end()) {
    if (!it->is_boolean()) return invalid("createAccount must be true or false");
    create = it->get<bool>();
  }
  auto hash = secrets::digest(*customId);
  auto account = store_.accountForCustomId(hash);
  bool created = false;
  if (!account) {
    if (!create) return Reply::error(401, ErrorCode::AccountNotFound, "no account with this custom identifier");
    // The reply uses the id the store returns, which need not be the one generated here.
    account = store_.createCustomAccount(newAccountId(), hash);
    created = true;
  }
  return Reply::ok({{"accountId", *account}, {"ticket", newTicket(*account)}, {"newlyCreated", created}});
}

Reply AccountService::loginWithEmail(const json& body, const std::string& address) {
  auto email = validation::email(body);
  // A minimum of 1 here against 6 in registerUser: login just needs something to compare, and the
  // length rule belongs to new passwords.
  auto password = validation::password(body, 1);
  if (!email || !password) return invalid("email and password are required");
  // The attempt is taken before the account lookup, so guesses at unknown e-mails count against
  // the limits too.
  auto place = limiter_.tryAttempt(*email, address);
  if (!place) return Reply::error(429, ErrorCode::TooManyAttempts, "too many login attempts; try again later");
  auto account = store_.accountForEmail(*email);
  if (!account) {
    // The password goes through the hasher even without an account, so that a quick answer does
    // not give away that the e-mail is unknown.
    hasher_.verifyAgainstNothing(*password);
    return noAccount();
  }
  if (!hasher_.verify(*password, account->passwordHash)) return noAccount();
  // Reached after a verified password alone; the failure paths above leave the attempt as it was
  // taken.
  limiter_.succeeded(*place);
  return Reply::ok({{"accountId", account->accountId},
                    {"ticket", newTicket(account->accountId)},
                    {"displayName", account->displayName},
                    {"data", store_.userData(account->accountId)}});
}

Reply AccountService::registerUser(const json& body) {
  auto name = validation::displayName(body);
  if (!name) return invalid("displayName: 3 to 32 characters, not GUEST");
  auto email = validation::email(body);
  if (!email) return invalid("email is not an e-mail address");
  auto password = validation::password(body, 6);
  if (!password) return invalid("password: 6 to 128 bytes");
  auto accountId = newAccountId();
  // The store's outcome decides whether the e-mail or name is taken; there is no separate lookup
  // beforehand whose answer could go stale. The password is hashed before that is known, so a
  // conflict costs a hash as well.
  switch (store_.registerAccount(accountId, *email, *name, hasher_.hash(*password))) {
    case RegisterOutcome::EmailTaken: return Reply::error(409, ErrorCode::EmailTaken, "e-mail address not available");
    case RegisterOutcome::NameTaken: return Reply::error(409, ErrorCode::NameTaken, "display name not available");
    case RegisterOutcome::Registered: break;
  }
  return Reply::ok({{"accountId", accountId}, {"ticket", newTicket(accountId)}});
}

Reply AccountService::linkCustomId(const std::string& ticket, const json& body) {
  auto account = ticketAccount(ticket);
  if (!account) return badTicket();
  auto customId = validation::customId(body);
  if (!customId) return invalid("customId: 16 to 128 printable characters");
  // LinkedElsewhere is the one outcome refused; any other counts as success.
  if (store_.linkCustomId(*account, secrets::digest(*customId)) == LinkOutcome::LinkedElsewhere)
    return Reply::error(409, ErrorCode::LinkedElsewhere, "this custom identifier belongs to another account");
  return Reply::ok(json::object());
}

Reply AccountService::getUserData(const std::string& ticket, const json& body) {
  auto owner = ownAccount(ticket, body);
  if (auto* refusal = std::get_if<Reply>(&owner)) return *refusal;
  return Reply::ok({{"data", store_.userData(std::get<std::string>(owner))}});
}

Reply AccountService::updateUserData(const std::string& ticket, const json& body) {
  auto owner = ownAccount(ticket, body);
  if (auto* refusal = std::get_if<Reply>(&owner)) return *refusal;
  const auto& account = std::get<std::string>(owner);
  auto it = body.find("data");
  if (it == body.end() || !it->is_object() || it->empty()) return invalid("data: an object of text values");
  // Entries are gathered and checked in full before the store is written, so one bad key or value
  // leaves the saved data unchanged.
  UserData entries;
  for (const auto& [key, value] : it->items()) {
    if (!validation::userDataKey(key)) return invalid("data keys: 1 to 64 letters, digits or _");
    if (!value.is_string()) return invalid("data values must be text");
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > validation::kMaxUserDataValue) return invalid("a data value is over 16 KiB");
    entries.emplace(key, text);
  }
  auto stored = store_.userData(account);
  // Counts the keys the account would hold afterwards; overwriting a stored key adds nothing. With
  // 63 stored, an update of one old key and two new ones makes 65 and is refused, while one new
  // key makes 64 and passes.
  std::size_t total = stored.size();
  for (const auto& entry : entries) total += stored.count(entry.first) ? 0 : 1;
  if (total > validation::kMaxUserDataEntries) return invalid("an account keeps at most 64 data keys");
  store_.updateUserData(account, entries);
  return Reply::ok(json::object());
}

Reply AccountService::serverTime(const std::string& ticket) {
  if (!ticketAccount(ticket)) return badTicket();
  auto now = std::chrono::system_clock::now();
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // The text has whole seconds and unixMillis keeps the rest: 1999 ms gives second 1 in the text.
  // Both come from one clock reading, so they cannot disagree.
  std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  // Fills a local tm, where gmtime would use a buffer shared between threads.
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return Reply::ok({{"time", text}, {"unixMillis", millis}});
}

}  // namespace tf::backend
