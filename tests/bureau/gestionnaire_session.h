// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A session manager of our own, speaking XSMP as a desktop's does: a
// program started with its address in SESSION_MANAGER registers with it, and
// it ends the session the way a logout does.

#include <QString>

#include <memory>

namespace bureau {

class GestionnaireSession {
public:
    GestionnaireSession();
    ~GestionnaireSession();
    GestionnaireSession(const GestionnaireSession&) = delete;
    GestionnaireSession& operator=(const GestionnaireSession&) = delete;

    // Returns the address to give a program in SESSION_MANAGER, empty when
    // the manager could not listen.
    QString adresse() const;

    // Handles events until a program has registered or `ms` milliseconds
    // have passed; returns whether one has.
    bool attendre_inscription(int ms);

    // Starts a logout: asks every registered program to save its data and
    // its state, without talking to the player, before it is shut down, and
    // waits up to `ms` for each answer. Returns whether every program
    // answered that its saves succeeded.
    bool demander_sauvegarde(int ms);

    // Ends the logout: tells every program still connected to die.
    void terminer();

    struct Etat;

private:
    std::unique_ptr<Etat> etat_;
};

} // namespace bureau
