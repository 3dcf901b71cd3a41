// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gestionnaire_session.h"

#include "bureau.h"

#include <QList>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

namespace bureau {

// Plays the manager's side of XSMP for the tests, with libICE and libSM driven by the Qt event
// loop. The constructor listens and watches each listening socket with a notifier; an accepted
// connection gets a notifier of its own, which has libICE read the messages and libSM call the
// callbacks here. These find their program through the shared Etat and note its answers in its
// Client. The public methods send requests and read those notes, so answers arrive only while
// events are being handled.
struct Client {
    SmsConn sms = nullptr;
    bool inscrit = false;
    bool sauve = false;
    bool reussi = false;
};

// libSM and the notifiers keep this object's raw address, so it must stay in place as long as they
// can call back. `lecteurs` owns the notifiers of listening sockets and connections alike.
struct GestionnaireSession::Etat {
    int nombre_ecoutes = 0;
    IceListenObj* ecoutes = nullptr;
    QString adresse;
    QList<QSocketNotifier*> lecteurs;
    QList<Client*> clients;
};

namespace {

// Returning, instead of exiting, lets IceProcessMessages report the failure to its caller, which
// then stops reading.
void connexion_rompue(IceConn) {}

// The programs under test run for the same user on the same machine.
Bool hote_admis(char*)
{
    return True;
}

// A closed client has a null `sms`, so it cannot match a later connection that happens to reuse
// the same address.
Client* client_de(GestionnaireSession::Etat* e, SmsConn sms)
{
    for (Client* c : std::as_const(e->clients))
        if (c->sms == sms)
            return c;
    return nullptr;
}

// The previous id, possibly null, is the callback's to free. It is not looked up: a program that
// names an old session still gets a new id.
Status inscrire(SmsConn sms, SmPointer donnees, char* id_precedent)
{
    std::free(id_precedent);
    char* id = SmsGenerateClientID(sms);
    if (!id)
        return 0;
    SmsRegisterClientReply(sms, id);
    std::free(id);
    if (Client* c = client_de(static_cast<GestionnaireSession::Etat*>(donnees), sms))
        c->inscrit = true;
    return 1;
}

void interaction_demandee(SmsConn sms, SmPointer, int)
{
    SmsInteract(sms);
}

void interaction_finie(SmsConn, SmPointer, Bool) {}

// A save that a program asks for itself starts nothing; only demander_sauvegarde sends save
// requests.
void sauvegarde_demandee(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void seconde_phase_demandee(SmsConn sms, SmPointer)
{
    SmsSaveYourselfPhase2(sms);
}

void sauvegarde_faite(SmsConn sms, SmPointer donnees, Bool reussie)
{
    if (Client* c = client_de(static_cast<GestionnaireSession::Etat*>(donnees), sms)) {
        c->sauve = true;
        c->reussi = reussie;
    }
}

void connexion_fermee(SmsConn sms, SmPointer donnees, int n, char** raisons)
{
    SmFreeReasons(n, raisons);
    auto* e = static_cast<GestionnaireSession::Etat*>(donnees);
    // Clearing `sms` keeps the Client and its answers, while telling the destructor and the later
    // requests that this connection is gone.
    if (Client* c = client_de(e, sms))
        c->sms = nullptr;
    // Fetched first, because SmsCleanUp frees `sms`.
    IceConn ice = SmsGetIceConnection(sms);
    SmsCleanUp(sms);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}

void proprietes_donnees(SmsConn, SmPointer, int n, SmProp** proprietes)
{
    for (int i = 0; i < n; ++i)
        SmFreeProperty(proprietes[i]);
    std::free(proprietes);
}

void proprietes_retirees(SmsConn, SmPointer, int n, char** noms)
{
    for (int i = 0; i < n; ++i)
        std::free(noms[i]);
    std::free(noms);
}

void proprietes_demandees(SmsConn sms, SmPointer)
{
    SmsReturnProperties(sms, 0, nullptr);
}

// libSM calls this for each new XSMP connection. The mask must name every callback filled in, and
// each one receives the same Etat.
Status nouveau_client(SmsConn sms, SmPointer donnees, unsigned long* masque, SmsCallbacks* rappels, char**)
{
    auto* e = static_cast<GestionnaireSession::Etat*>(donnees);
    auto* c = new Client;
    c->sms = sms;
    e->clients.append(c);
    rappels->register_client = {inscrire, donnees};
    rappels->interact_request = {interaction_demandee, donnees};
    rappels->interact_done = {interaction_finie, donnees};
    rappels->save_yourself_request = {sauvegarde_demandee, donnees};
    rappels->save_yourself_phase2_request = {seconde_phase_demandee, donnees};
    rappels->save_yourself_done = {sauvegarde_faite, donnees};
    rappels->close_connection = {connexion_fermee, donnees};
    rappels->set_properties = {proprietes_donnees, donnees};
    rappels->delete_properties = {proprietes_retirees, donnees};
    rappels->get_properties = {proprietes_demandees, donnees};
    *masque = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
              SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
              SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
              SmsGetPropertiesProcMask;
    return 1;
}

// Reads what a program sent on its connection, from the main loop.
void suivre(GestionnaireSession::Etat* e, IceConn ice)
{
    auto* lecteur = new QSocketNotifier(IceConnectionNumber(ice), QSocketNotifier::Read);
    e->lecteurs.append(lecteur);
    QObject::connect(lecteur, &QSocketNotifier::activated, lecteur, [ice, lecteur] {
        // Once reading fails or the connection closes, the notifier would otherwise keep firing on
        // a dead descriptor. It is only disabled, since it is running this very slot; the
        // destructor deletes it.
        if (IceProcessMessages(ice, nullptr, nullptr) != IceProcessMessagesSuccess)
            lecteur->setEnabled(false);
    });
}

} // namespace

GestionnaireSession::GestionnaireSession() : etat_(std::make_unique<Etat>())
{
    // A program may leave before it is told to die: writing to it must not
    // end the manager, as it would not end a desktop's (libICE's own handler
    // exits).
    std::signal(SIGPIPE, SIG_IGN);
    IceSetIOErrorHandler(connexion_rompue);
    char erreur[256] = {};
    // On either early return `adresse` stays empty, which is how a caller learns of the failure.
    if (!SmsInitialize("Talvoreen tests", "1", nouveau_client, etat_.get(), hote_admis, sizeof erreur, erreur))
        return;
    if (!IceListenForConnections(&etat_->nombre_ecoutes, &etat_->ecoutes, sizeof erreur, erreur))
        return;
    for (int i = 0; i < etat_->nombre_ecoutes; ++i) {
        IceListenObj ecoute = etat_->ecoutes[i];
        IceSetHostBasedAuthProc(ecoute, hote_admis);
        auto* lecteur = new QSocketNotifier(IceGetListenConnectionNumber(ecoute), QSocketNotifier::Read);
        etat_->lecteurs.append(lecteur);
        Etat* e = etat_.get();
        QObject::connect(lecteur, &QSocketNotifier::activated, lecteur, [e, ecoute] {
            IceAcceptStatus acceptation;
            IceConn ice = IceAcceptConnection(ecoute, &acceptation);
            if (!ice)
                return;
            // The program's half of the handshake follows at once.
            IceConnectStatus etat = IceConnectPending;
            // Runs the handshake to its end inside the slot, holding up the event loop until the
            // connection is accepted, rejected or broken.
            while ((etat = IceConnectionStatus(ice)) == IceConnectPending)
                if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
            if (etat == IceConnectAccepted)
                suivre(e, ice);
            else
                IceCloseConnection(ice);
        });
    }
    // One string naming all the listening addresses, allocated by libICE and freed here.
    char* ids = IceComposeNetworkIdList(etat_->nombre_ecoutes, etat_->ecoutes);
    etat_->adresse = QString::fromLocal8Bit(ids);
    std::free(ids);
}

GestionnaireSession::~GestionnaireSession()
{
    // The notifiers go first, so that none still watches a descriptor when the connections and
    // listening sockets close.
    qDeleteAll(etat_->lecteurs);
    for (Client* c : std::as_const(etat_->clients)) {
        // Still set for a program that never closed its connection, including one whose connection
        // broke.
        if (c->sms) {
            IceConn ice = SmsGetIceConnection(c->sms);
            SmsCleanUp(c->sms);
            IceSetShutdownNegotiation(ice, False);
            IceCloseConnection(ice);
        }
        delete c;
    }
    if (etat_->ecoutes)
        IceFreeListenObjs(etat_->nombre_ecoutes, etat_->ecoutes);
}

QString GestionnaireSession::adresse() const
{
    return etat_->adresse;
}

bool GestionnaireSession::attendre_inscription(int ms)
{
    // `inscrit` is never reset, so a program that registered and has since left still counts.
    return attendre([this] {
        return std::any_of(etat_->clients.cbegin(), etat_->clients.cend(), [](const Client* c) { return c->inscrit; });
    }, ms);
}

bool GestionnaireSession::demander_sauvegarde(int ms)
{
    // Programs that register during the wait are not in this list. Its pointers stay valid, as
    // Clients are deleted only by the destructor.
    QList<Client*> inscrits;
    for (Client* c : std::as_const(etat_->clients))
        if (c->inscrit && c->sms)
            inscrits.append(c);
    for (Client* c : std::as_const(inscrits)) {
        // Forgets the answer to an earlier request, which would end the wait at once.
        c->sauve = false;
        SmsSaveYourself(c->sms, SmSaveBoth, True, SmInteractStyleNone, False);
        IceFlush(SmsGetIceConnection(c->sms));
    }
    // A program that leaves also ends its wait. With two programs, one saving successfully and one
    // closing unanswered, the wait stops early but the result is false; a timeout likewise leaves
    // `sauve` false.
    attendre([&] {
        return std::all_of(inscrits.cbegin(), inscrits.cend(), [](const Client* c) { return c->sauve || !c->sms; });
    }, ms);
    return !inscrits.isEmpty() &&
           std::all_of(inscrits.cbegin(), inscrits.cend(), [](const Client* c) { return c->sauve && c->reussi; });
}

void GestionnaireSession::terminer()
{
    for (Client* c : std::as_const(etat_->clients))
        if (c->inscrit && c->sms) {
            // Only sends the message: connexion_fermee handles the program's departure later, when
            // events are next handled.
            SmsDie(c->sms);
            IceFlush(SmsGetIceConnection(c->sms));
        }
}

} // namespace bureau
