#pragma once

// The attacks on a player's saves (docs/attacks.md). Each plays one round and notes there what it saw.

class Round;

void AttackWithKills(Round& round);
void AttackWithFailingDisk(Round& round);
void AttackWithDamage(Round& round);
void AttackWithFuzzer(Round& round);
void AttackWithEndings(Round& round);
