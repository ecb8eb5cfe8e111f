#pragma once

#include <map>
#include <string>
#include <string_view>

/// The texts of one language, by term.
using TermTable = std::map<std::string, std::string, std::less<>>;

/// Reads `term = text` lines, in which `\n` breaks a line. Blank lines and those that start with `#` are skipped; a
/// malformed line or a repeated term is a counted failure that names `source`.
TermTable ParseTerms(std::string_view content, std::string_view source);
