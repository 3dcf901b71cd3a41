#pragma once
// The two ways the encoding repair runs, exposed so that tests and fuzz
// targets can hold each of them against the plain pass-by-pass loop.
// `CorrigerEncodage` picks one by the length of the text; both give the
// same text as running every pass of the repair list until the pass counter
// reaches the text's length.

#include <string>
#include <string_view>

namespace details {

// True when a repair pass would change the text: it holds a marker byte
// (C2, C3 or E2) and at least one of the repaired sequences.
bool encodage_a_corriger(std::string_view texte);

// Repairs pass by pass on the string itself, stopping at the first pass
// that would find nothing. Cheap for short texts.
void corriger_encodage_par_passes(std::string& texte);

// Repairs on a linked copy of the text, where each pair keeps the place of
// its first occurrence between passes: linear in the length of the text,
// for long texts holding many sequences.
void corriger_encodage_par_curseurs(std::string& texte);

// Texts at least this long are repaired by `corriger_encodage_par_curseurs`.
inline constexpr std::size_t seuil_curseurs = 256;

}  // namespace details
