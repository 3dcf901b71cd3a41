// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each control of the window is for, told to screen readers.

class QWidget;

// Gives the window's controls (found by name under `client`) their
// accessible names and descriptions.
void nommer_controles(QWidget* client);
