#include "wordlist/extraits.h"
