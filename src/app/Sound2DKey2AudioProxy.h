#pragma once

#include <string>

// Tells the framework what a sound key stands for, from the table of sounds. An unknown key leaves the answers as they
// were.
class Sound2DKey2AudioProxy {
public:
    static void OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                            float& volume);
    static void OnKey2AudioNoParam(const std::string& key, std::string& clipResName);
};
