// Where the server keeps its gift codes. The server only talks to this interface, so the
// storage can change without touching the endpoints.
#pragma once

#include "GiftCode.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class RedeemOutcome { Redeemed, AlreadyUsed, Unknown };

// Thrown when the store cannot be reached for now (its database went away, or a query ran out
// of time): the request may well succeed later, so it is not the server's fault.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GiftCodeStore {
public:
    virtual ~GiftCodeStore() = default;

    // False when a code of that name exists already. Names and values must have passed
    // GiftCodeRules.
    virtual bool Add(const GiftCode& code) = 0;
    // False when there was no such code.
    virtual bool Remove(std::string_view name) = 0;
    // Open codes first, newest first; all of them without a limit.
    virtual std::vector<GiftCode> List(std::optional<size_t> limit) const = 0;
    // Marks the code used if it is open and its value matches. Safe against concurrent callers:
    // exactly one of them gets Redeemed.
    virtual RedeemOutcome Redeem(std::string_view name, int32_t value) = 0;
};

} // namespace server
