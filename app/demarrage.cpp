// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/demarrage.h"

#include "persist/chemins.h"
#include "persist/emplacements.h"
#include "platform/system/instance_unique.h"
#include "platform/widgets/dialogues.h"

#include <QString>

#include <cstdio>

namespace {

// Claims the player's files in two steps and turns the outcome into an exit status with a line on
// the error output, while montrer_refus puts the reason for the last refusal in an error box.
void dire(const QString& ligne)
{
    std::fputs(("talvoreen : " + ligne + u'\n').toLocal8Bit().constData(), stderr);
}

}  // namespace

std::optional<int> reclamer_les_fichiers(const Emplacements& emplacements, const QByteArray& jeton)
{
    using instance_unique::Reclamation;
    Reclamation r = instance_unique::reclamer(cle_des_fichiers(emplacements), jeton);
    // The second claim is tried once the account's own is held; if it fails, the first is given
    // back, so that no half claim stays behind.
    if (r == Reclamation::obtenue) {
        r = instance_unique::reclamer_entre_comptes(dossier_de(emplacements.fichier_journal));
        if (r != Reclamation::obtenue)
            instance_unique::liberer();
    }
    switch (r) {
    case Reclamation::obtenue:
        return std::nullopt;
    case Reclamation::deja_ouverte:
        dire(QStringLiteral("le jeu est d\u00e9j\u00e0 ouvert, sa fen\u00eatre revient devant."));
        return 0;
    case Reclamation::refusee:
        break;
    }
    dire(instance_unique::motif_du_refus());
    return 1;
}

void montrer_refus()
{
    QString texte = instance_unique::motif_du_refus();
    // An empty string has no first character to index.
    if (!texte.isEmpty())
        texte[0] = texte[0].toUpper();
    dialogues::message_erreur(texte);
}
