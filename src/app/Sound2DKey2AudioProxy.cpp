/*
 * Both lookups read the same row of the sound table, one for path, loop flag, delay and volume,
 * the other for the path alone, and write nothing when no row is found.
 */
#include "app/Sound2DKey2AudioProxy.h"

#include "data/tables/SoundTables.h"

void Sound2DKey2AudioProxy::OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                                        float& volume) {
    const Row<SoundTemplate> sound = SoundTemplate::Tem(key);
    if (!sound)
        return;
    clipResName = sound->ClipPath;
    isLoop = sound->IsLoop;
    delay = sound->Delay;
    volume = sound->volume;
}

void Sound2DKey2AudioProxy::OnKey2AudioNoParam(const std::string& key, std::string& clipResName) {
    if (const Row<SoundTemplate> sound = SoundTemplate::Tem(key))
        clipResName = sound->ClipPath;
}
