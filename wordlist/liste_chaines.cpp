#include "wordlist/liste_chaines.h"
