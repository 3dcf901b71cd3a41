// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each control of the window is for, told to screen readers.

struct ControlesFenetre;

// Gives the window's controls their accessible names and descriptions.
void nommer_controles(const ControlesFenetre& controles);
