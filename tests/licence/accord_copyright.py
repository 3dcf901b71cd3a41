#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian copyright file that the package ships must tell the licence
# that each file of the tree states for itself: for every file reuse knows,
# the paragraph of paquet/copyright that matches it names the same licence.
# Argument: the root of the source tree.
import subprocess
import sys

from debian.copyright import Copyright

racine = sys.argv[1]
# DEP-5 short names against SPDX identifiers.
identifiants = {"GPL-3+": "GPL-3.0-or-later", "CC0-1.0": "CC0-1.0"}

with open(f"{racine}/paquet/copyright", encoding="utf-8") as f:
    debian = Copyright(f, strict=True)

rapport = subprocess.run(["reuse", "--root", racine, "spdx"],
                         check=True, capture_output=True, text=True).stdout
licences = {}
fichier = None
for ligne in rapport.splitlines():
    if ligne.startswith("FileName: ./"):
        fichier = ligne.removeprefix("FileName: ./")
        licences[fichier] = set()
    elif ligne.startswith("LicenseInfoInFile: ") and fichier is not None:
        licences[fichier].add(ligne.removeprefix("LicenseInfoInFile: "))

desaccords = []
for fichier, dans_le_fichier in sorted(licences.items()):
    paragraphe = debian.find_files_paragraph(fichier)
    nom = paragraphe.license.synopsis if paragraphe else None
    selon_debian = {identifiants.get(nom, nom)}
    if dans_le_fichier != selon_debian:
        desaccords.append(f"{fichier} : {' '.join(sorted(dans_le_fichier)) or 'aucune'}"
                          f" ; paquet/copyright : {nom or 'aucune'}")

if not licences:
    sys.exit("reuse n'a décrit aucun fichier")
if desaccords:
    print("Licences en désaccord avec paquet/copyright :", *desaccords, sep="\n  ")
    sys.exit(1)
print(f"{len(licences)} fichiers, licences en accord avec paquet/copyright")
