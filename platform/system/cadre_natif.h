// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to platform/system: the frame that the window system says it drew
// around a top-level window, where it publishes one. systeme.cpp's frame
// watcher asks it whether the widget holds that frame yet; each system's
// file says how it is read (this folder's CMakeLists.txt picks one).

#include <functional>
#include <memory>

class QWidget;

namespace systeme {

class CadreNatif {
public:
    CadreNatif() = default;
    CadreNatif(const CadreNatif&) = delete;
    CadreNatif& operator=(const CadreNatif&) = delete;
    // Stops watching: `publie` is not called any more.
    virtual ~CadreNatif() = default;

    // Returns true once the window system has published the frame and the
    // widget holds that same frame; a widget whose own frame lags behind
    // the published one is brought up to date first.
    virtual bool cadre_tenu() = 0;
};

// Returns a watch on the frame published for `fenetre`, which calls
// `publie` each time the window system publishes it, from within the
// system's event and before Qt has handled it; null where the window system
// publishes none (a platform other than X11, a build without X11): the
// widget's own frame then is all there is to know.
std::unique_ptr<CadreNatif> guetter_cadre_publie(QWidget* fenetre, std::function<void()> publie);

} // namespace systeme
