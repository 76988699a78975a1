#pragma once

// What the promo server's replies say. Whatever is not JSON, lacks a field or has one of the wrong kind is a Failure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MoreGameFormat { Native, Splash };

// The promoted app.
struct MoreGameMaterial {
    std::int64_t adId = 0;
    std::string videoUrl;
    // Its page in the store.
    std::string url;
    std::string appid;
    std::string title;
    std::string description;
};

// One promoted app, with how and how often a site may show it. Times are in seconds.
struct MoreGameAdSet {
    std::int64_t siteId = 0;
    std::int64_t adsetId = 0;
    MoreGameFormat adFormat = MoreGameFormat::Native;
    int closableDelay = 0;
    MoreGameMaterial material;
    int frequencyDuration = 1;
    int frequencyLimit = 0;
};

// The sites that this game has. A refusal is a Failure with the server's message.
std::vector<std::string> ReadLaunchReply(std::string_view reply);
// None when the server has nothing to show for now.
std::optional<MoreGameAdSet> ReadAdListReply(std::string_view reply);
