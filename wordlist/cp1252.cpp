#include "wordlist/cp1252.h"
