#pragma once

// Settings that are written and saved in one step, so that they survive whatever ends the game.

#include <cstdint>
#include <string_view>

void StoreInt(std::string_view key, int value);

// A count plus a change, held within the range of an integer setting, so that a fortune never wraps round into a debt.
int SaturatedSum(int count, std::int64_t change);

// A time in the seconds of DateTimeManager is too large for an integer setting, and is kept as decimal text.
void StoreTime(std::string_view key, std::int64_t time);
// The fallback when there is none, or the text does not parse.
std::int64_t StoredTime(std::string_view key, std::int64_t fallback = 0);
