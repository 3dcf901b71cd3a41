# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The cross build for Windows (scripts/windows.sh): the compiler's runtime
# DLLs, which the game ships and the tests need, and Wine as ctest's emulator.
#   TALVOREEN_DLL_EXECUTION  the compiler's runtime DLLs
#   TALVOREEN_LECTEUR        the drive under which Wine shows this system's files

set(TALVOREEN_DLL_EXECUTION "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(chemin "${chemin}" REALPATH)
  if(NOT EXISTS "${chemin}")
    message(FATAL_ERROR "${dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND TALVOREEN_DLL_EXECUTION "${chemin}")
endforeach()

set(TALVOREEN_LECTEUR "Z:")

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TALVOREEN_WINE wine REQUIRED)
  set(dossiers "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  foreach(dll IN LISTS TALVOREEN_DLL_EXECUTION)
    get_filename_component(dossier "${dll}" DIRECTORY)
    list(APPEND dossiers "${dossier}")
  endforeach()
  list(REMOVE_DUPLICATES dossiers)
  list(JOIN dossiers ":" dossiers)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${PROJECT_SOURCE_DIR}/paquet/windows/sous_wine.sh ${PROJECT_BINARY_DIR}/wine "${dossiers}")
endif()
