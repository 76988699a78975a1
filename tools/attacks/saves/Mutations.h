#pragma once

// Ways to spoil a save or a server's reply.

#include "engine/core/Random.h"

#include <filesystem>
#include <string>

enum class Spoil { WrongTypes, AbsurdNumbers, AnyOddValue };

std::string RandomBytes(int count, RandomStream& chance);
// A few bytes changed, dropped, repeated or put in.
std::string MutateBytes(std::string bytes, RandomStream& chance);

// Still JSON, with that share of its values spoilt. A number in quotes counts as a number.
std::string SpoilJson(const std::string& text, Spoil spoil, float share, RandomStream& chance);
// Still a sound database, likewise.
void SpoilSettings(const std::filesystem::path& file, Spoil spoil, float share, RandomStream& chance);

// Makes the chunks' checksums fit, or a decoder would look no further.
std::string MendChecksums(std::string png);
std::string WithAbsurdSize(std::string png, RandomStream& chance);
