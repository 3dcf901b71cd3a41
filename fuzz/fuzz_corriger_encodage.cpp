// The encoding repair: the pass-by-pass loop that stops at the first pass
// finding nothing, the linked version and the routine that chooses between
// them must all give what the plain loop gives when it runs every pass until
// the pass counter reaches the text's length.

#include "reference_litterale.h"
#include "wordlist/texte.h"
#include "wordlist/texte_details.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);

    std::string choisi = texte;
    CorrigerEncodage(choisi);
    std::string par_passes = texte;
    details::corriger_encodage_par_passes(par_passes);
    std::string par_curseurs = texte;
    details::corriger_encodage_par_curseurs(par_curseurs);
    if (par_passes != par_curseurs || choisi != par_curseurs)
        std::abort();
    if (!details::encodage_a_corriger(texte) && choisi != texte)
        std::abort();

    // The plain loop runs up to length x 20 searches of the whole text.
    if (taille <= 512) {
        std::string pas_a_pas = texte;
        litteral::CorrigerEncodage(pas_a_pas);
        if (pas_a_pas != choisi)
            std::abort();
    }
    return 0;
}
