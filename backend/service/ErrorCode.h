#pragma once
// The error codes of the service's answers. The game's login menu reads 1001, 1006 and 1058.
namespace tf::backend {

enum class ErrorCode : int {
  InvalidRequest = 1000,    // malformed JSON, a missing or ill-formed field
  AccountNotFound = 1001,   // no such account, or a wrong password: one answer for both
  InvalidTicket = 1002,     // missing, unknown or expired session ticket
  NotYourAccount = 1003,    // a ticket used for another account's data
  TooManyAttempts = 1004,   // login attempts over the limit; try again later
  BodyTooLarge = 1005,      // request body over the limit
  EmailTaken = 1006,        // registration: e-mail address not available
  LinkedElsewhere = 1007,   // the custom identifier belongs to another account
  UnknownOperation = 1008,  // no such path
  NameTaken = 1058,         // registration: display name not available
  ServiceFailure = 1500,    // storage or internal failure; the request may be repeated
};

}  // namespace tf::backend
