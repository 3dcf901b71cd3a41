#include "wordlist/liste_fichier.h"
