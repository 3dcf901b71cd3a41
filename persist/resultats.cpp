#include "persist/resultats.h"
