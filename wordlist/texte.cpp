#include "wordlist/texte.h"
