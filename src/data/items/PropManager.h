#pragma once

#include "data/tables/ItemTables.h"

// So many of one reward.
struct PropInfo {
    Row<PropTemplate> propTemplate;
    int count = 0;
};

// Reads the lists of rewards that tables give as text.
class PropManager {
public:
    // From "key,count;key,count". A key that names no prop is left out; an entry without a count is a Failure.
    static std::vector<PropInfo> GetPropInfo(std::string_view propContentStr);
};
