#pragma once

#include <cstdint>
#include <string>

// The six hours that run down on the shop's buttons and then begin again. Its end is stored, so every menu shows the
// same time, and it runs on while the game is closed.
class ShopCountdown {
public:
    void Load();
    void Save() const;
    // The time left, as "05:59:12". When there is none, the next round begins.
    std::string Refresh();

private:
    // In the seconds of DateTimeManager.
    std::int64_t mShopBagTime = 0;
};
